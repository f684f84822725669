/*
 * Answers questions of plane geometry by unpacking the interface arguments with `valueOf`,
 * computing on plain vectors and wrapping the result with `answer`. Angles between vectors and of
 * point pairs are measured counter-clockwise in the xy plane, and heights do not affect them.
 */
#include "host/objects/calculator.h"

#include "host/geometry/angles.h"
#include "host/objects/answers.h"

namespace zynhost {
namespace {

/// Rounding must not turn an angle of 0 into nearly a whole turn.
double counterClockwiseTurn(geo::Vec2 from, geo::Vec2 to) {
  // A zero vector has no direction, so coinciding points give an angle of 0.
  if (from == geo::Vec2{} || to == geo::Vec2{}) return 0;
  const geo::AngleRange turn{0, geo::normalizedAngle(geo::turnBetween(from, to))};
  return turn.full() ? 0 : turn.sweep;
}

double angleOfLine(IKwGePoint3d* from, IKwGePoint3d* to) {
  return counterClockwiseTurn({1, 0}, (valueOf(to) - valueOf(from)).xy());
}

}  // namespace

HRESULT Calculator::polarPoint(IKwGePoint3d* center, double angle, double distance, IKwGePoint3d** out) {
  return answer(valueOf(center) + geo::lifted(geo::direction(angle) * distance), out);
}

HRESULT Calculator::angleBetween(IKwGeVector3d* from, IKwGeVector3d* to, double* out) {
  return answer(counterClockwiseTurn(valueOf(from).xy(), valueOf(to).xy()), out);
}

HRESULT Calculator::lineAngle(IKwGePoint3d* from, IKwGePoint3d* to, double* out) {
  return answer(angleOfLine(from, to), out);
}

HRESULT Calculator::lineFrame(IKwGePoint3d* from, IKwGePoint3d* to, IKwGeMatrix3d** out) {
  // The translation acts first: with `from` at (1, 1) and `to` at (1, 3), `to` moves to (0, 2),
  // and the turn by -90 degrees lays it at (2, 0).
  return answer(geo::Affine::rotation(-angleOfLine(from, to)) * geo::Affine::translation(-valueOf(from).xy()), out);
}

HRESULT Calculator::offsetPoint(IKwGePoint3d* point, IKwGePoint3d* towards, double distance, int, IKwGePoint3d** out,
                                int* side) {
  *side = valueOf(point).y < valueOf(towards).y ? 1 : -1;
  // Only y changes: from y = 2 with `towards` at 5, a distance of 4 gives side 1 and y = 6. Equal
  // heights give side -1.
  return answer(valueOf(point) + geo::Vec3{0, *side * distance, 0}, out);
}

// `from` and `to` give only the direction, heights included; the step starts at `point`.
HRESULT Calculator::pointAtLength(IKwGePoint3d* from, IKwGePoint3d* to, IKwGePoint3d* point, double length,
                                  IKwGePoint3d** out) {
  const geo::Vec3 along = valueOf(to) - valueOf(from);
  return answer(valueOf(point) + along * geo::fraction(length, norm(along)), out);
}

HRESULT Calculator::pointAtAngleToLine(IKwGePoint3d* from, IKwDbLine* line, double angle, double length,
                                       IKwGePoint3d** out) {
  return line ? polarPoint(from, fetchValue(line, &IKwDbLine::angle) + angle, length, out) : E_POINTER;
}

}  // namespace zynhost
