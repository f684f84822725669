#include <cstdint>

#include <zyndb/section_cut.h>

#include "src/core/creation.h"
#include "src/core/point_lists.h"
#include "src/dimensions/symbol_style.h"
#include "src/dimensions/text_copies.h"

namespace {

using Cuts = IKwDbDimCuts;

Plenk::ErrorStatus addLabel(const Access<Cuts>& cuts, const ZynGePoint3d& center, const wchar_t* text) {
  return cuts.call(&Cuts::addText, makePointObject(center).get(), Bstr(text).get());
}

}  // namespace

ZYN_DEFINE_CLASS(ZynDbDimCuts, ZynDbEntity, "4B35DD46-6DDB-4B03-B233-51C18F214CF1"_guid)

ZynDbDimCuts::ZynDbDimCuts(IKwZynObject* implementation) { bindOrCreate(implementation, MechanicalIndex::kSectionCut); }

ZynDbDimCuts::ZynDbDimCuts(const ZynArray<ZynGePoint3d>& cutPoints, const ZynArray<ZynGePoint3d>& labelPoints,
                           const wchar_t* label, short arrowDir, ZynDbObjectId style)
    : ZynDbDimCuts() {
  const auto cuts = unchecked<Cuts>(*this);
  if (!takeStyle(cuts, style, currentCutsStyle)) return;
  cuts.setObject(&Cuts::setCutsPoints, makePointCollection(cutPoints));
  for (const ZynGePoint3d& center : labelPoints) addLabel(cuts, center, label);
  cuts->setArrowDir(arrowDir);
}

Plenk::ErrorStatus ZynDbDimCuts::addCutsPoint(const ZynGePoint3d& point) {
  return writing<Cuts>(*this).setPoint(&Cuts::addPoint, point);
}

ZynGePoint3d ZynDbDimCuts::cutsPoint(unsigned int index) const {
  Ref<IKwGePoint3d> point;
  reading<Cuts>(*this).call(&Cuts::getPointAt, index, point.put());
  return pointOf(point);
}

Plenk::ErrorStatus ZynDbDimCuts::setCutsText(const wchar_t* text, const ZynGePoint3d& center) {
  return addLabel(writing<Cuts>(*this), center, text);
}

wchar_t* ZynDbDimCuts::cutsText(unsigned int index) const {
  Ref<IKwGePoint3d> center;
  Bstr text;
  reading<Cuts>(*this).call(&Cuts::getTextAt, index, center.put(), text.put());
  return newTextUnlessEmpty(text.view());
}

ZynArray<ZynGePoint3d> ZynDbDimCuts::cutsPoints() const {
  return readPointCollection(reading<Cuts>(*this).object(&Cuts::getCutsPoints));
}

Plenk::ErrorStatus ZynDbDimCuts::setCutsPoints(const ZynArray<ZynGePoint3d>& points) {
  return writing<Cuts>(*this).setObject(&Cuts::setCutsPoints, makePointCollection(points));
}

short ZynDbDimCuts::arrowDir() const { return reading<Cuts>(*this).value(&Cuts::getArrowDir); }

Plenk::ErrorStatus ZynDbDimCuts::setArrowDir(short direction) {
  return writing<Cuts>(*this).call(&Cuts::setArrowDir, direction);
}

ZynGePoint3d ZynDbDimCuts::startArrowPoint() const { return reading<Cuts>(*this).point(&Cuts::getStartArrowPoint); }

Plenk::ErrorStatus ZynDbDimCuts::setStartArrowPoint(const ZynGePoint3d& point) {
  return writing<Cuts>(*this).setPoint(&Cuts::setStartArrowPoint, point);
}

ZynGePoint3d ZynDbDimCuts::endArrowPoint() const { return reading<Cuts>(*this).point(&Cuts::getEndArrowPoint); }

Plenk::ErrorStatus ZynDbDimCuts::setEndArrowPoint(const ZynGePoint3d& point) {
  return writing<Cuts>(*this).setPoint(&Cuts::setEndArrowPoint, point);
}

double ZynDbDimCuts::rotateAngle() const { return reading<Cuts>(*this).value(&Cuts::getRotateAngle); }

Plenk::ErrorStatus ZynDbDimCuts::setRotateAngle(double angle) {
  return writing<Cuts>(*this).call(&Cuts::setRotateAngle, angle);
}

long ZynDbDimCuts::type() const { return reading<Cuts>(*this).value(&Cuts::getType); }

Plenk::ErrorStatus ZynDbDimCuts::setType(long type) {
  return writing<Cuts>(*this).call(&Cuts::setType, static_cast<std::int32_t>(type));
}

ZynDbObjectId ZynDbDimCuts::style() const { return reading<Cuts>(*this).id(&Cuts::getStyle); }

Plenk::ErrorStatus ZynDbDimCuts::setStyle(ZynDbObjectId style) { return setStyleOf<Cuts>(*this, style); }

Plenk::ErrorStatus ZynDbDimCuts::setPaperScale(double scale) { return setPaperScaleOf<Cuts>(*this, scale); }
