#include <cmath>
#include <numbers>

#include <platform/interfaces/calculator.h>
#include <platform/interfaces/coordinate_dimensions.h>
#include <platform/interfaces/ucs.h>
#include <zyndb/coordinate_dimensions.h>

#include "src/core/creation.h"
#include "src/core/host.h"
#include "src/dimensions/construction.h"
#include "src/dimensions/placement.h"

namespace {

using Shared = IKwDbCoordinateDimension;
using OriAlign = IKwDbDimOriAlign;
using Origin = IKwDbDimOrigin;
using Ucs = IKwDbUCSTableRecord;

Ref<Ucs> currentUcs() { return fetch(workingDatabaseImpl(), &IKwDatabase::currentUcs); }

double angleOf(const Ref<Ucs>& ucs) { return fetchValue(fetch(ucs, &Ucs::xAxis), &IKwGeVector3d::angle); }

void followCurrentSheet(IKwDbDimension& dimension) { dimension.setPaperScale(paperScaleFactor(workingDatabaseImpl())); }

ZynGePoint3d converted(Ucs& ucs, HRESULT (Ucs::*conversion)(IKwGePoint3d*, IKwGePoint3d**), const ZynGePoint3d& point) {
  Ref<IKwGePoint3d> result;
  (ucs.*conversion)(makePointObject(point).get(), result.put());
  return pointOf(result);
}

ZynGePoint3d offsetAlongX(const ZynGePoint3d& point, const ZynGePoint3d& towards, double offset) {
  return {point.x + (point.x < towards.x ? offset : -offset), point.y, 0};
}

ZynGePoint3d offsetAlongY(const ZynGePoint3d& point, const ZynGePoint3d& towards, double offset) {
  Ref<IKwGePoint3d> moved;
  if (const auto calculator = createGeCalculator()) {
    int side = 0;
    calculator->offsetPoint(makePointObject(point).get(), makePointObject(towards).get(), offset, 1, moved.put(),
                            &side);
  }
  return pointOf(moved);
}

struct OriginLeader {
  ZynGePoint3d start;
  ZynGePoint3d end;
};

OriginLeader dimOriginGeometry(Ucs& ucs, const ZynGePoint3d& origin, const ZynGePoint3d& towards, bool alongY,
                               bool bothWays) {
  constexpr double kLength = 200;
  const ZynGePoint3d from = converted(ucs, &Ucs::worldToUcs, origin);
  const ZynGePoint3d to = converted(ucs, &Ucs::worldToUcs, towards);
  const ZynGePoint3d end =
      converted(ucs, &Ucs::ucsToWorld, alongY ? offsetAlongY(from, to, kLength) : offsetAlongX(from, to, kLength));
  return {bothWays ? pointAtLength(end, origin, origin.distanceTo(end)) : origin, end};
}

}  // namespace

ZynGePoint3d ZynDbCoordinateDimension::startPoint() const { return reading<Shared>(*this).point(&Shared::startPoint); }

Plenk::ErrorStatus ZynDbCoordinateDimension::setStartPoint(const ZynGePoint3d& point) {
  return writing<Shared>(*this).setPoint(&Shared::setStartPoint, point);
}

ZynGePoint3d ZynDbCoordinateDimension::locPoint() const { return reading<Shared>(*this).point(&Shared::dimPosition); }

Plenk::ErrorStatus ZynDbCoordinateDimension::setLocPoint(const ZynGePoint3d& point) {
  return writing<Shared>(*this).setPoint(&Shared::setDimPosition, point);
}

ZynGePoint3d ZynDbCoordinateDimension::ucsOrign() const { return reading<Shared>(*this).point(&Shared::ucsOrign); }

Plenk::ErrorStatus ZynDbCoordinateDimension::setUcsOrign(const ZynGePoint3d& point) {
  return writing<Shared>(*this).setPoint(&Shared::setUcsOrign, point);
}

double ZynDbCoordinateDimension::ucsAngle() const { return reading<Shared>(*this).value(&Shared::ucsAngle); }

Plenk::ErrorStatus ZynDbCoordinateDimension::setUcsAngle(double angle) {
  return writing<Shared>(*this).call(&Shared::setUcsAngle, angle);
}

long ZynDbCoordinateDimension::direction() const { return reading<Shared>(*this).value(&Shared::direction); }

Plenk::ErrorStatus ZynDbCoordinateDimension::setDirection(long direction) {
  return writing<Shared>(*this).call(&Shared::setDirection, direction);
}

long ZynDbCoordinateDimension::signFlag() const { return reading<Shared>(*this).value(&Shared::signFlag); }

Plenk::ErrorStatus ZynDbCoordinateDimension::setSignFlag(long flag) {
  return writing<Shared>(*this).call(&Shared::setSignFlag, flag);
}

bool ZynDbCoordinateDimension::drawOrignPoint() const {
  return reading<Shared>(*this).flag(&Shared::drawOrignPoint, true);
}

Plenk::ErrorStatus ZynDbCoordinateDimension::setDrawOrignPoint(bool on) {
  return writing<Shared>(*this).setFlag(&Shared::setDrawOrignPoint, on);
}

long ZynDbCoordinateDimension::orignArrow() const { return reading<Shared>(*this).value(&Shared::orignArrow); }

Plenk::ErrorStatus ZynDbCoordinateDimension::setOrignArrow(long arrow) {
  return writing<Shared>(*this).call(&Shared::setOrignArrow, arrow);
}

ZYN_DEFINE_CLASS(ZynDbDimCoord, ZynDbDimension, "5C8A71DF-BBDE-4A0C-9ACF-F581874E33C3"_guid)

ZynDbDimCoord::ZynDbDimCoord(IKwZynObject* implementation) {
  bindOrCreate(implementation, MechanicalIndex::kCoordinate);
}

ZynDbDimCoord::ZynDbDimCoord(const ZynGePoint3d& ucsOrigin, const ZynGePoint3d& startPoint,
                             const ZynGePoint3d& locPoint, long direction, long signFlag, long hostOption,
                             const wchar_t*, ZynDbObjectId dimStyle)
    : ZynDbDimCoord() {
  const auto coordinate = unchecked<IKwDbDimCoord>(*this);
  const auto ucs = currentUcs();
  if (!coordinate || !ucs) return;
  followCurrentSheet(*coordinate);
  const double value = direction == kDirectionY ? locPoint.y - ucsOrigin.y : locPoint.x - ucsOrigin.x;
  coordinate->create(makeRefPoint(startPoint).get(), makePointObject(locPoint).get(), makePointObject(ucsOrigin).get(),
                     angleOf(ucs), signFlag == kSignDropped ? std::abs(value) : value, 0, hostOption,
                     resolveDimStyle(dimStyle).get(), 0, direction, signFlag, L"", L"", L"");
}

ZYN_DEFINE_CLASS(ZynDbDimHolePos, ZynDbDimension, "01B15578-86A4-4FDA-BD14-FE50BC770905"_guid)

ZynDbDimHolePos::ZynDbDimHolePos(IKwZynObject* implementation) {
  bindOrCreate(implementation, MechanicalIndex::kHolePosition);
}

ZynDbDimHolePos::ZynDbDimHolePos(const ZynGePoint3d& ucsOrigin, const ZynGePoint3d& startPoint, double length,
                                 short direction, const wchar_t*, ZynDbObjectId dimStyle)
    : ZynDbDimHolePos() {
  const auto hole = unchecked<IKwDbDimHolePos>(*this);
  const auto ucs = currentUcs();
  if (!hole || !ucs) return;
  followCurrentSheet(*hole);
  const double heading = angleOf(ucs) + (direction == kDirectionTurnedY ? std::numbers::pi / 2 : 0);
  const ZynGePoint3d end = startPoint + ZynGeVector3d(std::cos(heading), std::sin(heading), 0) * length;
  hole->create(makeRefPoint(startPoint).get(), makePointObject(end).get(), makePointObject(ucsOrigin).get(),
               angleOf(ucs), direction == kDirectionX ? end.x : end.y, 0, resolveDimStyle(dimStyle).get(), 0, direction,
               0, L"", L"", L"");
}

ZYN_DEFINE_CLASS(ZynDbDimOriAlign, ZynDbDimension, "AAEA3E06-24AB-42B8-B915-18EB2F843F03"_guid)

ZynDbDimOriAlign::ZynDbDimOriAlign(IKwZynObject* implementation) {
  bindOrCreate(implementation, MechanicalIndex::kOrientedAlignment);
}

ZynGePoint3d ZynDbDimOriAlign::alignPoint() const { return reading<OriAlign>(*this).point(&OriAlign::alignPoint); }

Plenk::ErrorStatus ZynDbDimOriAlign::setAlignPoint(const ZynGePoint3d& point) {
  return writing<OriAlign>(*this).setPoint(&OriAlign::setAlignPoint, point);
}

long ZynDbDimOriAlign::dimLineOn() const { return reading<OriAlign>(*this).value(&OriAlign::dimLineOn); }

Plenk::ErrorStatus ZynDbDimOriAlign::setDimLineOn(long on) {
  return writing<OriAlign>(*this).call(&OriAlign::setDimLineOn, on);
}

long ZynDbDimOriAlign::arrowOn() const { return reading<OriAlign>(*this).value(&OriAlign::arrowOn); }

Plenk::ErrorStatus ZynDbDimOriAlign::setArrowOn(long on) {
  return writing<OriAlign>(*this).call(&OriAlign::setArrowOn, on);
}

ZYN_DEFINE_CLASS(ZynDbDimOrigin, ZynDbDimension, "0BDF94E2-0699-4CE6-94F8-DEE137AE16B4"_guid)

ZynDbDimOrigin::ZynDbDimOrigin(IKwZynObject* implementation) { bindOrCreate(implementation, MechanicalIndex::kOrigin); }

ZynDbDimOrigin::ZynDbDimOrigin(const ZynGePoint3d&, const ZynGePoint3d& towards, const ZynGePoint3d& ucsOrigin,
                               int axis, long bothTexts, long bothWays, double xValue, double yValue,
                               const wchar_t* text, ZynDbObjectId dimStyle)
    : ZynDbDimOrigin() {
  const auto origin = unchecked<Origin>(*this);
  const auto style = resolveDimStyle(dimStyle);
  const auto ucs = currentUcs();
  if (!origin || !style || !ucs) return;
  followCurrentSheet(*origin);
  const bool alongY = axis == 1;
  const OriginLeader leader = dimOriginGeometry(*ucs, ucsOrigin, towards, alongY, bothWays == 1);
  origin->create(makeRefPoint(leader.start).get(), makePointObject(leader.end).get(),
                 toVariantBool(bothWays != 0 && bothTexts == 1), makePointObject(ucsOrigin).get(), 0,
                 alongY ? xValue : yValue, text, style.get(), 0, L"", L"", L"");
}

bool ZynDbDimOrigin::bidirectionalText() const { return reading<Origin>(*this).flag(&Origin::bidirectionalText, true); }

Plenk::ErrorStatus ZynDbDimOrigin::setBidirectionalText(bool on) {
  return writing<Origin>(*this).setFlag(&Origin::setBidirectionalText, on);
}
