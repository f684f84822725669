#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include <platform/interfaces/calculator.h>
#include <platform/interfaces/callouts.h>
#include <zyndb/ratio_dimensions.h>

#include "src/core/creation.h"
#include "src/dimensions/construction.h"
#include "src/dimensions/placement.h"

namespace {

using Ratio = IKwDbRatioDimension;

struct Line {
  ZynGePoint3d start;
  ZynGePoint3d end;
};

/// On how many sides of the base line the rise counts.
enum Sides { kOneSide = 1, kBothSides = 2 };

struct Incline {
  double runOverRise;
  /// Whether the measured line draws away from the base line in that line's own direction.
  bool opensForwards;
};

/// None for lines that are parallel.
std::optional<Incline> inclineOf(const Line& base, const Line& measured) {
  const auto calculator = createGeCalculator();
  const auto start = makePointObject(measured.start);
  const auto end = makePointObject(measured.end);
  if (!calculator || !start || !end) return std::nullopt;
  Ref<IKwGeMatrix3d> frame;
  calculator->lineFrame(makePointObject(base.start).get(), makePointObject(base.end).get(), frame.put());
  start->transformBy(frame.get());
  end->transformBy(frame.get());

  const ZynGeVector3d step = pointOf(end) - pointOf(start);
  const double leastRise =
      fetchValue(fetch(createMathContext(), &IKwMathContext::tolerance), &IKwGeTolerance::secondTolerance);
  if (!(std::abs(step.y) >= leastRise)) return std::nullopt;
  const bool rises = step.x * step.y >= 0;
  const bool isToTheLeft = pointOf(start).y + pointOf(end).y >= 0;
  return Incline{std::abs(step.x / step.y), rises == isToTheLeft};
}

/// The direction along the text in which a slope's sign widens: where the measured line rises towards the side of the
/// text that is up. Turning the text round turns that side too, so either way of reading it gives the same answer.
double riseAngle(const Line& measured, double textAngle) {
  const ZynGeVector3d along(std::cos(textAngle), std::sin(textAngle), 0);
  const ZynGeVector3d step = measured.end - measured.start;
  return step.dot(along) * along.cross(step).z >= 0 ? textAngle : textAngle + std::numbers::pi;
}

Quadrant quadrantOf(const Line& line) {
  using std::numbers::pi;
  const double angle = lineAngle(line.start, line.end);
  return (angle >= 0 && angle < pi / 2) || (angle >= pi && angle < 3 * pi / 2) ? kQuadrantRising : kQuadrantFalling;
}

void create(const Access<Ratio>& dimension, Sides sides, const Line& base, const Line& measured,
            const ZynGePoint3d& baseLinePoint, const Line& leader, ZynDbObjectId dimStyle) {
  const std::optional<Incline> incline = inclineOf(base, measured);
  const auto style = resolveDimStyle(dimStyle);
  if (!dimension || !incline || !style) return;
  const double ratio = incline->runOverRise / static_cast<double>(sides);
  const double textAngle = dimTextAngle(*style, base.start, base.end);
  Bstr number;
  style->formatFactor(ratio, number.put());
  dimension->create(makeRefPoint(leader.start).get(), makePointObject(leader.end).get(), textAngle, 0,
                    quadrantOf(measured), VARIANT_TRUE, ratio, (L"1:" + number.str()).c_str(), style.get(),
                    makeRefPoint(baseLinePoint).get(), L"", L"", L"");
  // A taper's sign points to where the two lines meet; a slope's shows which way its line rises.
  const double fromApex = lineAngle(base.start, base.end) + (incline->opensForwards ? 0 : std::numbers::pi);
  dimension->setOpeningAngle(sides == kBothSides ? fromApex : riseAngle(measured, textAngle));
}

}  // namespace

ZynGePoint3d ZynDbRatioDimension::startPoint() const { return reading<Ratio>(*this).point(&Ratio::startPoint); }

Plenk::ErrorStatus ZynDbRatioDimension::setStartPoint(const ZynGePoint3d& point) {
  return writing<Ratio>(*this).setPoint(&Ratio::setStartPoint, point);
}

ZynGePoint3d ZynDbRatioDimension::endPoint() const { return reading<Ratio>(*this).point(&Ratio::endPoint); }

Plenk::ErrorStatus ZynDbRatioDimension::setEndPoint(const ZynGePoint3d& point) {
  return writing<Ratio>(*this).setPoint(&Ratio::setEndPoint, point);
}

ZynGePoint3d ZynDbRatioDimension::dimLinePoint() const { return reading<Ratio>(*this).point(&Ratio::dimPosition); }

Plenk::ErrorStatus ZynDbRatioDimension::setDimLinePoint(const ZynGePoint3d& point) {
  return writing<Ratio>(*this).setPoint(&Ratio::setDimPosition, point);
}

ZynGePoint3d ZynDbRatioDimension::baseLinePoint() const { return reading<Ratio>(*this).point(&Ratio::baseLinePoint); }

Plenk::ErrorStatus ZynDbRatioDimension::setBaseLinePoint(const ZynGePoint3d& point) {
  return writing<Ratio>(*this).setPoint(&Ratio::setBaseLinePoint, point);
}

long ZynDbRatioDimension::quadrant() const { return reading<Ratio>(*this).value(&Ratio::quadrant); }

Plenk::ErrorStatus ZynDbRatioDimension::setQuadrant(long quadrant) {
  return writing<Ratio>(*this).call(&Ratio::setQuadrant, quadrant);
}

long ZynDbRatioDimension::symbolDir() const { return reading<Ratio>(*this).value(&Ratio::symbolDir); }

Plenk::ErrorStatus ZynDbRatioDimension::setSymbolDir(long direction) {
  return writing<Ratio>(*this).call(&Ratio::setSymbolDir, direction);
}

bool ZynDbRatioDimension::leaderLine() const { return reading<Ratio>(*this).flag(&Ratio::leaderLine, true); }

Plenk::ErrorStatus ZynDbRatioDimension::setLeaderLine(bool on) {
  return writing<Ratio>(*this).setFlag(&Ratio::setLeaderLine, on);
}

double ZynDbRatioDimension::txtAng() const { return reading<Ratio>(*this).value(&Ratio::txtAng); }

Plenk::ErrorStatus ZynDbRatioDimension::setTxtAng(double angle) {
  return writing<Ratio>(*this).call(&Ratio::setTxtAng, angle);
}

Plenk::ErrorStatus ZynDbRatioDimension::setPaperScale(double scale) { return setPaperScaleOf<Ratio>(*this, scale); }

ZYN_DEFINE_CLASS(ZynDbDimPitch, ZynDbDimension, "432AC627-53CA-4496-A18C-53767F5AA8DF"_guid)

ZynDbDimPitch::ZynDbDimPitch(IKwZynObject* implementation) { bindOrCreate(implementation, MechanicalIndex::kSlope); }

ZynDbDimPitch::ZynDbDimPitch(const ZynGePoint3d& baseStart, const ZynGePoint3d& baseEnd, const ZynGePoint3d& lineStart,
                             const ZynGePoint3d& lineEnd, const ZynGePoint3d& baseLinePoint,
                             const ZynGePoint3d& startPoint, const ZynGePoint3d& endPoint, const wchar_t*,
                             ZynDbObjectId dimStyle)
    : ZynDbDimPitch() {
  create(unchecked<IKwDbDimPitch>(*this), kOneSide, {baseStart, baseEnd}, {lineStart, lineEnd}, baseLinePoint,
         {startPoint, endPoint}, dimStyle);
}

ZYN_DEFINE_CLASS(ZynDbDimTaper, ZynDbDimension, "27D28DA4-5705-40F5-A8E2-395E3F12113A"_guid)

ZynDbDimTaper::ZynDbDimTaper(IKwZynObject* implementation) { bindOrCreate(implementation, MechanicalIndex::kTaper); }

ZynDbDimTaper::ZynDbDimTaper(const ZynGePoint3d& baseStart, const ZynGePoint3d& baseEnd, const ZynGePoint3d& lineStart,
                             const ZynGePoint3d& lineEnd, const ZynGePoint3d& baseLinePoint,
                             const ZynGePoint3d& startPoint, const ZynGePoint3d& endPoint, const wchar_t*,
                             ZynDbObjectId dimStyle)
    : ZynDbDimTaper() {
  create(unchecked<IKwDbDimTaper>(*this), kBothSides, {baseStart, baseEnd}, {lineStart, lineEnd}, baseLinePoint,
         {startPoint, endPoint}, dimStyle);
}
