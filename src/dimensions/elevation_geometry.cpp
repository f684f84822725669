// The elevation mark's points, its graphics and its grips.

#include <cmath>
#include <initializer_list>
#include <numbers>

#include <platform/interfaces/areas.h>
#include <platform/interfaces/drawable.h>
#include <platform/interfaces/entity.h>
#include <platform/interfaces/polyline.h>
#include <platform/interfaces/wrapper_data.h>
#include <zyndb/elevation.h>
#include <zyndb/hatch.h>
#include <zyndb/line.h>
#include <zyndb/text.h>

#include "src/core/access.h"
#include "src/core/creation.h"
#include "src/entities/graphics.h"

namespace {

using std::numbers::pi;
using Mark = ZynDbDimElevation;

enum Grip { kBaseGrip, kFirstCornerGrip, kSecondCornerGrip, kRowEndGrip };

constexpr double kStemPerSymbolHeight = 1.25;
constexpr double kTextGap = 0.625;
constexpr double kAngleTolerance = 1e-6;
constexpr double kLeastScaleChange = 1e-10;

bool isQuadrant(short direction) { return direction >= Mark::kAboveRight && direction <= Mark::kBelowRight; }
bool opensUpwards(short direction) { return direction == Mark::kAboveRight || direction == Mark::kAboveLeft; }
bool opensToTheRight(short direction) { return direction == Mark::kAboveRight || direction == Mark::kBelowRight; }
/// Whether it opens on the side of the triangle's first corner.
bool opensAtFirstCorner(short direction) { return direction == Mark::kAboveRight || direction == Mark::kBelowLeft; }

/// The point's z stays.
void place(ZynGePoint3d& point, double x, double y) { point = {x, y, point.z}; }

void show(ZynDbEntity& piece, const ZynCmColor& color, IKwAttribData* attributes, IKwGrpDispData* display) {
  if (const auto own = attributes ? createObject101() : nullptr) {
    own->copyFrom(attributes);
    unchecked<IKwDbEntity>(piece).call(&IKwDbEntity::setAttribData, own.get());
    if (color.isByLayer() || !color.isByBlock()) piece.setColor(color);
  }
  if (display) display->addDrawable(implementationAs<IKwDrawable>(piece).get());
}

Ref<IKwDbPolyline> closedPolyline(std::initializer_list<ZynGePoint3d> corners) {
  auto polyline = createObject24();
  if (!polyline) return nullptr;
  polyline->setVertexCount(static_cast<unsigned>(corners.size()));
  unsigned index = 0;
  for (const ZynGePoint3d& corner : corners) polyline->setVertexPoint(index++, makePointObject(corner).get());
  polyline->setClosed(VARIANT_TRUE);
  return polyline;
}

}  // namespace

// Points

void ZynDbDimElevation::CalculatePt() {
  CalculateAngPt();
  CalculateEndPt();
  CalculateTxtPt();
}

void ZynDbDimElevation::CalculateAngPt() {
  Data& data = changing();
  const double reach = scaled(data.SymbolHeight) * std::cos(pi / 4) * (opensUpwards(data.Direction) ? 1 : -1);
  place(data.AngPt1, data.BasePt.x + reach, data.BasePt.y + reach);
  place(data.AngPt2, data.BasePt.x - reach, data.BasePt.y + reach);
}

double ZynDbDimElevation::rowLength() const {
  const double height = scaled(data_.TxtHeight);
  ZynDbText text;
  if (data_.Value.empty() || !text.implementation()) return height;
  text.setTextStyle(data_.TxtStyle);
  text.setHeight(height);
  text.setTextString(data_.Value.c_str());
  ZynDbExtents extents;
  text.getGeomExtents(extents);
  // A text that shows nothing has its maximum below its minimum.
  const double width = extents.maxPoint().x - extents.minPoint().x;
  return width >= 0 ? width : height;
}

void ZynDbDimElevation::CalculateEndPt() {
  if (!isQuadrant(data_.Direction)) return;
  Data& data = changing();
  if (data.Manner != kRowFromTriangle) {
    const double stem = scaled(data.SymbolHeight) * kStemPerSymbolHeight;
    place(data.BendPt, data.BasePt.x, data.BasePt.y + (opensUpwards(data.Direction) ? stem : -stem));
  }
  const ZynGePoint3d& corner = opensAtFirstCorner(data.Direction) ? data.AngPt1 : data.AngPt2;
  const ZynGePoint3d& start = data.Manner == kRowFromTriangle ? corner : data.BendPt;
  place(data.EndPt, start.x + rowLength() * (opensToTheRight(data.Direction) ? 1 : -1), start.y);
}

void ZynDbDimElevation::CalculateTxtPt() {
  Data& data = changing();
  const bool atFirstCorner = opensAtFirstCorner(data.Direction) == (data.Manner == kRowFromTriangle);
  const ZynGePoint3d& corner = atFirstCorner ? data.AngPt1 : data.AngPt2;
  data.TxtPt = data.Manner == kRowOnStem ? data.BendPt : corner;
  data.TxtPt.y += scaled(data.AngPt1.y > data.BasePt.y ? kTextGap : -kTextGap);
}

// Graphics

Plenk::ErrorStatus ZynDbDimElevation::updateData() {
  unchecked<IKwWrapperDataKeeper>(*this).call(&IKwWrapperDataKeeper::takeData, this);
  const auto display = displayDataOf(*this);
  if (!display) return Plenk::kNotAvailable;
  display->clear();
  const auto attributes = unchecked<IKwDbEntity>(*this).object(&IKwDbEntity::getAttribData);
  const auto addLine = [&](const ZynGePoint3d& from, const ZynGePoint3d& to) {
    AddLnDisp(from, to, attributes.get(), display.get());
  };

  addText(attributes.get(), display.get());
  if (data_.Manner == kFilledTriangle) {
    AddSolidDisp(data_.BasePt, data_.AngPt1, data_.AngPt2, attributes.get(), display.get());
  } else {
    addLine(data_.BasePt, data_.AngPt1);
    addLine(data_.BasePt, data_.AngPt2);
    addLine(data_.AngPt1, data_.AngPt2);
    if (data_.Manner == kRowOnStem) addLine(data_.BasePt, data_.BendPt);
    addLine(data_.Manner == kRowOnStem ? data_.BendPt : data_.AngPt1, data_.EndPt);
  }

  unchecked<IKwDbObject>(*this).call(&IKwDbObject::graphicsUpdated);
  if (attributes) attributes->setState(kAttribStateRedrawn);
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbDimElevation::ClearDispData() {
  return Access(displayDataOf(*this), Plenk::kNotAvailable).call(&IKwGrpDispData::clear);
}

void ZynDbDimElevation::addText(IKwAttribData* attributes, IKwGrpDispData* display) const {
  ZynDbText text;
  if (!text.implementation()) return;
  text.setTextStyle(data_.TxtStyle);
  if (isQuadrant(data_.Direction)) {
    text.setTxtMode(opensToTheRight(data_.Direction) ? ZynDb::kTextAtLeft : ZynDb::kTextAtRight,
                    opensUpwards(data_.Direction) ? ZynDb::kTextAtBottom : ZynDb::kTextAtTop);
  }
  text.setHeight(scaled(data_.TxtHeight));
  text.setPosition(data_.TxtPt);
  text.setTextString(data_.Value.c_str());
  show(text, data_.TxtColor, attributes, display);
}

void ZynDbDimElevation::AddLnDisp(const ZynGePoint3d& from, const ZynGePoint3d& to, IKwAttribData* attributes,
                                  IKwGrpDispData* display) {
  ZynDbLine line(from, to);
  show(line, data_.SymbolColor, attributes, display);
}

void ZynDbDimElevation::AddSolidDisp(const ZynGePoint3d& p1, const ZynGePoint3d& p2, const ZynGePoint3d& p3,
                                     IKwAttribData* attributes, IKwGrpDispData* display) {
  ZynDbHatch fill(nullptr, /*solid=*/1);
  const auto solid = implementationAs<IKwDbSolid>(fill);
  const auto outline = closedPolyline({p1, p2, p3});
  const auto loops = createObjectCollection();
  if (!solid || !outline || !loops) return;
  loops->append(outline.get(), 0);
  solid->setLoops(loops.get());
  show(fill, data_.SymbolColor, attributes, display);
}

// Editing

Plenk::ErrorStatus ZynDbDimElevation::getGripPoints(ZynArray<ZynGePoint3d>& points, ZynArray<int>&,
                                                    ZynArray<int>&) const {
  for (const ZynGePoint3d& grip : {data_.BasePt, data_.AngPt1, data_.AngPt2}) points.append(grip);
  if (data_.Manner != kFilledTriangle) points.append(data_.EndPt);
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbDimElevation::moveGripPointsAt(const ZynArray<int>& indices, const ZynGeVector3d& position) {
  if (indices.length() == 0) return Plenk::kOk;
  const ZynGePoint3d target = ZynGePoint3d() + position;
  if (indices[0] == kBaseGrip) MoveTranslation(target - data_.BasePt);
  if (indices[0] == kFirstCornerGrip) MoveTranslation(target - data_.AngPt1);
  if (indices[0] == kSecondCornerGrip) MoveTranslation(target - data_.AngPt2);
  if (indices[0] == kRowEndGrip) RoteTranslation(target - data_.EndPt);
  updateData();
  return Plenk::kOk;
}

void ZynDbDimElevation::MoveTranslation(const ZynGeVector3d& offset) {
  Data& data = changing();
  for (ZynGePoint3d* point : {&data.BasePt, &data.AngPt1, &data.AngPt2, &data.EndPt}) *point += offset;
  if (data.Manner == kRowOnStem) data.BendPt += offset;
  CalculateValue();
  CalculateTxtPt();
}

void ZynDbDimElevation::RoteTranslation(const ZynGeVector3d& drag) {
  const double angle = ZynGeVector3d(1, 0, 0).angleTo(drag);
  if (angle > kAngleTolerance && angle < pi / 2) {
    SetDirection(kAboveRight);
  } else if (angle > pi / 2 && angle < pi) {
    SetDirection(kAboveLeft);
  } else if (angle > pi && angle - kAngleTolerance < 3 * pi / 2) {
    SetDirection(kBelowLeft);
  } else if (angle > 3 * pi / 2) {
    SetDirection(kBelowRight);
  }
  CalculatePt();
}

Plenk::ErrorStatus ZynDbDimElevation::transformBy(const ZynGeMatrix3d& matrix) {
  if (const Plenk::ErrorStatus status = ZynDbEntity::transformBy(matrix); status != Plenk::kOk) return status;
  SetBasePt(matrix * data_.BasePt);
  if (std::abs(matrix.getScale() - 1) > kLeastScaleChange) SetScale(data_.Scale * matrix.getScale());
  CalculatePt();
  updateData();
  return Plenk::kOk;
}
