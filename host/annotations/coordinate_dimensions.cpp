/*
 * Measures and draws dimensions that give a coordinate along one axis from an origin. The measured
 * axis decides both the value, as a projection on that axis, and the leader, which in the stepped
 * kinds runs across it. Text goes beyond the end of the leader through textBeyond, in the
 * direction in which the leader arrives. Axes are stored as vectors and are turned along with the
 * points, so followPoints has to update both.
 */
#include "host/annotations/coordinate_dimensions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/annotations/track.h"

namespace zynhost {
namespace {

using geo::Vec2;

/// The direction across the axis in which `to` lies from `from`.
Vec2 across(Vec2 axis, Vec2 from, Vec2 to) { return cross(axis, to - from) < 0 ? -leftOf(axis) : leftOf(axis); }

// The end is the near side of the text, but strokes.text takes its centre, hence half the width: a
// gap of 1 and a text 20 wide put the centre 11 beyond the end.
void textBeyond(Strokes& strokes, const Label& label, Vec2 end, Vec2 along) {
  strokes.text(label, end + along * (strokes.look().gap + strokes.sizeAlong(label, along).x / 2), along);
}

/// Runs from the feature in one direction, and steps aside so that its last stretch comes to `end` in that direction.
void steppedLeader(Strokes& strokes, Vec2 feature, Vec2 end, Vec2 along, double lastStretch) {
  const double length = dot(end - feature, along);
  const double step = std::abs(cross(along, end - feature));
  const Vec2 first = feature + along * std::clamp(length, 0.0, strokes.look().extensionOffset);
  // An end level with the feature or behind it gets no line. Written this way round, the test also
  // catches a length that is not a number.
  if (!(length > 0)) return;
  if (step <= geo::kEqualPoint) return strokes.polyline({first, end});

  const double room = dot(end - first, along);
  // The last stretch and the slant each take a third of the room at most, so the corners stay in
  // order. From (0, 0) to (30, 4) along x, with an offset of 3 and a last stretch of 5, the line
  // runs through (3, 0), (21, 0), (25, 4) and (30, 4). The slant is at 45° until the step outgrows
  // its third, and steeper after that.
  lastStretch = std::min(lastStretch, room / 3);
  const double slant = std::min(step, room / 3);
  strokes.polyline({first, first + along * (room - lastStretch - slant), end - along * lastStretch, end});
}

}  // namespace

// Ordinate

void OrdinateDimension::fields(Archive& archive) {
  Dimension::fields(archive);
  archive(feature_, origin_, end_, axes_, axis_);
}

HRESULT OrdinateDimension::create(IKwRefPoint* defining, IKwGePoint3d*, IKwGePoint3d* elbow, IKwGePoint3d*,
                                  IKwGePoint3d* origin, double, std::int32_t, double, const wchar_t* text,
                                  IKwDbDimStyleTableRecord* style, std::int32_t, std::int32_t axis, std::int32_t,
                                  std::int32_t, std::int32_t, std::int32_t) {
  setDefiningRefPoint(defining);
  setOriginPoint(origin);
  setAxis(axis);
  // The elbow becomes the dimension position, from which trace takes the length of the last
  // stretch.
  return createWith(elbow, text, style);
}

double OrdinateDimension::measure() const { return std::abs(dot((feature_ - origin_).xy(), measuredAxis())); }

void OrdinateDimension::trace(Strokes& strokes, Label label) const {
  const Look& look = strokes.look();
  const Vec2 along = across(measuredAxis(), feature_.xy(), end_.xy());
  // Puts the far side of the text at the leader end. With the end 30 from the feature, a text 20
  // wide and a gap of 1, the line stops at 9.
  const Vec2 fitting = end_.xy() - along * (strokes.sizeAlong(label, along).x + look.gap);
  // A text too wide to end at the leader end follows the shortest leader instead of reaching back over the feature.
  // That is as long as a new dimension's stretch from the elbow to the leader end.
  const double shortest = look.extensionOffset + 2 * look.arrowSize;
  // Pushes the end outwards only when it is too near. If the shortest leader is 6 and the text is
  // 28 wide, the line would stop at 1 and is moved to 6, so the text reaches 35 and passes the
  // leader end at 30.
  const Vec2 lineEnd = fitting + along * std::max(shortest - dot(fitting - feature_.xy(), along), 0.0);
  const double lastStretch = std::max(dot(lineEnd - position().xy(), along), look.arrowSize);
  steppedLeader(strokes, feature_.xy(), lineEnd, along, lastStretch);
  textBeyond(strokes, label, lineEnd, along);
}

void OrdinateDimension::followPoints(const geo::Affine& map) {
  Dimension::followPoints(map);
  axes_.follow(map);
}

// What the other kinds share

void CoordinateDimension::fields(Archive& archive) {
  Dimension::fields(archive);
  archive(start_, origin_, axes_, ucsAngle_, direction_, signFlag_, originMark_, marksOrigin_);
}

void CoordinateDimension::place(IKwRefPoint* start, IKwGePoint3d* origin, double angle, long direction, long flag) {
  setStartPoint(start);
  setUcsOrign(origin);
  setUcsAngle(angle);
  setDirection(direction);
  setSignFlag(flag);
}

HRESULT CoordinateDimension::turnAxesTo(double angle) {
  // The second axis is a quarter turn to the left of the first: an angle of π/2 gives x = (0, 1)
  // and y = (-1, 0). An angle that is not finite counts as 0.
  const Vec2 x = geo::direction(std::isfinite(angle) ? angle : 0);
  return change(axes_, {x, leftOf(x)});
}

double CoordinateDimension::measure() const {
  return signFlag_ == kSignDropped ? std::abs(coordinate()) : coordinate();
}

void CoordinateDimension::trace(Strokes& strokes, Label label) const {
  traceOriginMark(strokes, origin());
  strokes.polyline({start(), position().xy()});
  textBeyond(strokes, label, position().xy(), Track::line(start(), position().xy()).tangent(0));
}

void CoordinateDimension::traceSteppedLeader(Strokes& strokes, const Label& label) const {
  const Vec2 along = across(measuredAxis(), start(), position().xy());
  steppedLeader(strokes, start(), position().xy(), along, strokes.look().arrowSize);
  textBeyond(strokes, label, position().xy(), along);
}

void CoordinateDimension::traceOriginMark(Strokes& strokes, Vec2 center) const {
  constexpr double kRadiusInArrows = 0.3;
  const double radius = kRadiusInArrows * strokes.look().arrowSize;
  // The mark is left out when it is switched off or when the arrow size makes it too small to
  // draw.
  if (!marksOrigin_ || !(radius > geo::kEqualPoint)) return;
  originMark_ == 0 ? strokes.list().addCircle(center, radius) : strokes.list().addFilledCircle(center, radius);
}

void CoordinateDimension::followPoints(const geo::Affine& map) {
  Dimension::followPoints(map);
  axes_.follow(map);
  // The stored angle turns with the axes, so that callers read one that matches the dimension as
  // it now lies.
  ucsAngle_ = turned(ucsAngle_, map);
}

void Coordinate::trace(Strokes& strokes, Label label) const {
  traceOriginMark(strokes, origin());
  traceSteppedLeader(strokes, label);
}

// Running coordinate

void RunningCoordinate::fields(Archive& archive) {
  CoordinateDimension::fields(archive);
  archive(linePoint_, lineSwitch_, arrowSwitch_);
}

HRESULT RunningCoordinate::setUcsAngle(double angle) {
  // The base setter only stores the angle, so the axes are turned here as well.
  turnAxesTo(angle);
  return CoordinateDimension::setUcsAngle(angle);
}

void RunningCoordinate::trace(Strokes& strokes, Label label) const {
  // The foot of the origin on the dimension line. With the origin at (0, 0), the line point at (5,
  // 20) and x measured, this is (0, 20), and a coordinate of 30 puts the tip at (30, 20).
  const Vec2 zero = linePoint_.xy() + measuredAxis() * dot(origin() - linePoint_.xy(), measuredAxis());
  const Vec2 tip = zero + measuredAxis() * coordinate();
  // The mark moves onto the dimension line when that is drawn, since the line starts there.
  traceOriginMark(strokes, lineSwitch_ != 0 ? zero : origin());
  if (lineSwitch_ != 0) strokes.polyline({zero, tip});
  if (arrowSwitch_ != 0) strokes.arrowhead(tip, zero);
  traceSteppedLeader(strokes, label);
}

std::vector<geo::Vec3*> RunningCoordinate::definingPoints() {
  std::vector<geo::Vec3*> all = CoordinateDimension::definingPoints();
  all.push_back(&linePoint_);
  return all;
}

// Origin

void OriginDimension::fields(Archive& archive) {
  CoordinateDimension::fields(archive);
  archive(value_, hasTwoTexts_);
}

HRESULT OriginDimension::create(IKwRefPoint* start, IKwGePoint3d* location, VARIANT_BOOL hasTwoTexts,
                                IKwGePoint3d* origin, double angle, double value, const wchar_t* text,
                                IKwDbDimStyleTableRecord* style, std::int32_t, const wchar_t* prefix,
                                const wchar_t* postfix, const wchar_t* note) {
  // Direction and sign flag are fixed, because the value is the caller's and is not worked out
  // from the points.
  place(start, origin, angle, kDirectionX, 0);
  setBidirectionalText(hasTwoTexts);
  change(value_, value);
  return createWith(location, text, style, prefix, postfix, note);
}

void OriginDimension::trace(Strokes& strokes, Label label) const {
  if (hasTwoTexts_) {
    Label twin = label;
    // The twin does not take over a centre set for the first text, as it belongs at the other end
    // of the leader.
    twin.center.reset();
    textBeyond(strokes, twin, start(), -Track::line(start(), position().xy()).tangent(0));
  }
  CoordinateDimension::trace(strokes, std::move(label));
}

}  // namespace zynhost
