#include <string>

#include <platform/interfaces/callouts.h>
#include <platform/interfaces/text_style.h>
#include <zyndb/callouts.h>

#include "src/core/creation.h"
#include "src/core/host.h"
#include "src/core/point_lists.h"
#include "src/dimensions/construction.h"
#include "src/dimensions/placement.h"
#include "src/dimensions/text_copies.h"
#include "src/dimensions/text_measure.h"

namespace {

using Leader = IKwDbDimLeader;
using CenterHole = IKwDbDimCenterHole;
using Chamfer = IKwDbDimChamfer;
using CrdList = IKwDbDimCrdList;
using Style = IKwDbDimStyleTableRecord;

std::wstring joinedLines(const wchar_t* first, const wchar_t* second) {
  const std::wstring text = orEmpty(first);
  return second ? text + L"^/" + second : text;
}

ZynGePoint3d textPointBeyond(const ZynGePoint3d& start, const ZynGePoint3d& end, const wchar_t* text, Style* style) {
  constexpr double kGap = 3;
  const double width =
      measureObjectTextWidth(text, fetchValue(style, &Style::dimtxt), fetch(style, &Style::dimtxsty).get());
  return end + ZynGeVector3d(end.x > start.x ? 1 : -1, 0, 0) * (width + kGap);
}

}  // namespace

ZYN_DEFINE_CLASS(ZynDbDimLeader, ZynDbDimension, "CC8682E6-A8CF-4A4F-AA36-C600B07AA69C"_guid)

ZynDbDimLeader::ZynDbDimLeader(IKwZynObject* implementation) { bindOrCreate(implementation, ClassIndex::kLeader); }

ZynDbDimLeader::ZynDbDimLeader(const ZynGePoint3d& startPoint, const ZynArray<ZynGePoint3d>& leaderPoints,
                               const ZynGePoint3d& textPoint, const wchar_t* firstText, const wchar_t* secondText,
                               ZynDbObjectId dimStyle)
    : ZynDbDimLeader() {
  const auto leader = unchecked<Leader>(*this);
  const auto style = resolveDimStyle(dimStyle);
  if (!leader || !style) return;
  const auto points = makePointCollection(leaderPoints);
  leader->create(makeRefPoint(startPoint).get(), fetch(points, &IKwGePointList::listObject).get(),
                 makePointObject(textPoint).get(), joinedLines(firstText, secondText).c_str(), style.get(), -1, 0);
  leader->setLeaderPointList(points.get());
}

wchar_t* ZynDbDimLeader::text() const {
  return newTextUnlessEmpty(reading<Leader>(*this).text(&Leader::leaderText).view());
}

Plenk::ErrorStatus ZynDbDimLeader::setText(const wchar_t* text) {
  return writing<Leader>(*this).setText(&Leader::setLeaderText, text);
}

ZynGePoint3d ZynDbDimLeader::startPoint() const { return reading<Leader>(*this).point(&Leader::startRefPoint); }

Plenk::ErrorStatus ZynDbDimLeader::setStartPoint(const ZynGePoint3d& point) {
  return writing<Leader>(*this).setPoint(&Leader::setStartRefPoint, point);
}

ZynArray<ZynGePoint3d> ZynDbDimLeader::leaderPoints() const {
  return readPointCollection(reading<Leader>(*this).object(&Leader::leaderPointList));
}

Plenk::ErrorStatus ZynDbDimLeader::setLeaderPoints(const ZynArray<ZynGePoint3d>& points) {
  return writing<Leader>(*this).setObject(&Leader::setLeaderPointList, makePointCollection(points));
}

Plenk::ErrorStatus ZynDbDimLeader::setPaperScale(double scale) { return setPaperScaleOf<Leader>(*this, scale); }

ZYN_DEFINE_CLASS(ZynDbDimCenterHole, ZynDbDimension, "B9B73A2B-6285-40D2-AD98-E1618318805D"_guid)

ZynDbDimCenterHole::ZynDbDimCenterHole(IKwZynObject* implementation) {
  bindOrCreate(implementation, MechanicalIndex::kCenterHole);
}

ZynDbDimCenterHole::ZynDbDimCenterHole(int manner, bool drawArrow, double angle, const ZynGePoint3d& point,
                                       const wchar_t* text, ZynDbObjectId dimStyle)
    : ZynDbDimCenterHole() {
  const auto hole = unchecked<CenterHole>(*this);
  const auto style = resolveDimStyle(dimStyle);
  if (!hole || !style) return;
  hole->setDimensionStyle(style.get());
  hole->setManner(manner);
  hole.setFlag(&CenterHole::setDrawArrow, drawArrow);
  hole->setAngle(angle);
  hole.setText(&CenterHole::setDimensionText, text);
  if (manner == kCenterHoleOnLeader) {
    hole.setPoint(&CenterHole::setStartRefPoint, point);
  } else {
    hole.setPoint(&CenterHole::setDimPosition, point);
  }
}

int ZynDbDimCenterHole::manner() const { return reading<CenterHole>(*this).value(&CenterHole::manner); }

Plenk::ErrorStatus ZynDbDimCenterHole::setManner(int manner) {
  return writing<CenterHole>(*this).call(&CenterHole::setManner, manner);
}

bool ZynDbDimCenterHole::drawArrow() const { return reading<CenterHole>(*this).flag(&CenterHole::drawArrow, true); }

Plenk::ErrorStatus ZynDbDimCenterHole::setDrawArrow(bool on) {
  return writing<CenterHole>(*this).setFlag(&CenterHole::setDrawArrow, on);
}

double ZynDbDimCenterHole::angle() const { return reading<CenterHole>(*this).value(&CenterHole::angle); }

Plenk::ErrorStatus ZynDbDimCenterHole::setAngle(double angle) {
  return writing<CenterHole>(*this).call(&CenterHole::setAngle, angle);
}

ZynGePoint3d ZynDbDimCenterHole::startPoint() const {
  return reading<CenterHole>(*this).point(&CenterHole::startRefPoint);
}

Plenk::ErrorStatus ZynDbDimCenterHole::setStartPoint(const ZynGePoint3d& point) {
  return writing<CenterHole>(*this).setPoint(&CenterHole::setStartRefPoint, point);
}

wchar_t* ZynDbDimCenterHole::text() const {
  return newTextUnlessEmpty(reading<CenterHole>(*this).text(&CenterHole::dimensionText).view());
}

Plenk::ErrorStatus ZynDbDimCenterHole::setText(const wchar_t* text) {
  return writing<CenterHole>(*this).setText(&CenterHole::setDimensionText, text);
}

Plenk::ErrorStatus ZynDbDimCenterHole::setPaperScale(double scale) { return setPaperScaleOf<CenterHole>(*this, scale); }

ZYN_DEFINE_CLASS(ZynDbDimChamfer, ZynDbDimension, "86E4FACF-EC82-45C2-8C00-C6A37E4E1C77"_guid)

ZynDbDimChamfer::ZynDbDimChamfer(IKwZynObject* implementation) {
  bindOrCreate(implementation, MechanicalIndex::kChamfer);
}

ZynDbDimChamfer::ZynDbDimChamfer(const ZynGePoint3d& startPoint, const ZynGePoint3d& endPoint,
                                 const ZynGePoint3d& locPoint, const ZynGePoint3d& textSide, short chamfer45Mode,
                                 bool arrow, const wchar_t* text, ZynDbObjectId dimStyle)
    : ZynDbDimChamfer() {
  const auto chamfer = unchecked<Chamfer>(*this);
  const auto style = resolveDimStyle(dimStyle);
  if (!chamfer || !style) return;
  chamfer->create(makeRefPoint(startPoint).get(), makeRefPoint(endPoint).get(), makePointObject(locPoint).get(),
                  makePointObject(textSide).get(), kUsualChamferAngle, kUsualChamferAngle, text, style.get(),
                  toVariantBool(arrow), chamfer45Mode);
}

ZynGePoint3d ZynDbDimChamfer::startPoint() const { return reading<Chamfer>(*this).point(&Chamfer::startRefPoint); }

Plenk::ErrorStatus ZynDbDimChamfer::setStartPoint(const ZynGePoint3d& point) {
  return writing<Chamfer>(*this).setPoint(&Chamfer::setStartRefPoint, point);
}

ZynGePoint3d ZynDbDimChamfer::endPoint() const { return reading<Chamfer>(*this).point(&Chamfer::endRefPoint); }

Plenk::ErrorStatus ZynDbDimChamfer::setEndPoint(const ZynGePoint3d& point) {
  return writing<Chamfer>(*this).setPoint(&Chamfer::setEndRefPoint, point);
}

ZynGePoint3d ZynDbDimChamfer::locPoint() const { return reading<Chamfer>(*this).point(&Chamfer::dimPosition); }

Plenk::ErrorStatus ZynDbDimChamfer::setLocPoint(const ZynGePoint3d& point) {
  return writing<Chamfer>(*this).setPoint(&Chamfer::setDimPosition, point);
}

double ZynDbDimChamfer::angle() const { return reading<Chamfer>(*this).value(&Chamfer::angle); }

Plenk::ErrorStatus ZynDbDimChamfer::setAgnle(double degrees) {
  return writing<Chamfer>(*this).call(&Chamfer::setAngle, degrees);
}

short ZynDbDimChamfer::chamfer45Mode() const { return reading<Chamfer>(*this).value(&Chamfer::chamfer45Mode); }

Plenk::ErrorStatus ZynDbDimChamfer::setChamfer45Mode(short mode) {
  return writing<Chamfer>(*this).call(&Chamfer::setChamfer45Mode, mode);
}

Plenk::ErrorStatus ZynDbDimChamfer::setPaperScale(double scale) { return setPaperScaleOf<Chamfer>(*this, scale); }

ZYN_DEFINE_CLASS(ZynDbDimCrdList, ZynDbDimension, "131E29F6-4EF8-4503-829C-451ACF7848C9"_guid)

ZynDbDimCrdList::ZynDbDimCrdList(IKwZynObject* implementation) {
  bindOrCreate(implementation, MechanicalIndex::kCoordinateList);
}

ZynDbDimCrdList::ZynDbDimCrdList(const ZynGePoint3d& startPoint, const ZynGePoint3d& endPoint, const wchar_t* text,
                                 ZynDbObjectId dimStyle)
    : ZynDbDimCrdList() {
  const auto callout = unchecked<CrdList>(*this);
  const auto style = resolveDimStyle(dimStyle);
  const auto drawing = workingDatabaseImpl();
  if (!callout || !style || !drawing) return;
  callout->setPaperScale(paperScaleFactor(drawing));
  const ZynGePoint3d textPoint = textPointBeyond(startPoint, endPoint, orEmpty(text), style.get());
  callout->create(makeRefPoint(startPoint).get(), makePointObject(endPoint).get(), makePointObject(textPoint).get(),
                  orEmpty(text), style.get(), VARIANT_TRUE);
}

ZynGePoint3d ZynDbDimCrdList::startPoint() const { return reading<CrdList>(*this).point(&CrdList::startPoint); }

Plenk::ErrorStatus ZynDbDimCrdList::setStartPoint(const ZynGePoint3d& point) {
  return writing<CrdList>(*this).setPoint(&CrdList::setStartPoint, point);
}

ZynGePoint3d ZynDbDimCrdList::endPoint() const { return reading<CrdList>(*this).point(&CrdList::endPoint); }

Plenk::ErrorStatus ZynDbDimCrdList::setEndPoint(const ZynGePoint3d& point) {
  return writing<CrdList>(*this).setPoint(&CrdList::setEndPoint, point);
}

bool ZynDbDimCrdList::leaderLine() const { return reading<CrdList>(*this).flag(&CrdList::leaderLine, true); }

Plenk::ErrorStatus ZynDbDimCrdList::setLeaderLine(bool on) {
  return writing<CrdList>(*this).setFlag(&CrdList::setLeaderLine, on);
}
