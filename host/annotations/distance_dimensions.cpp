/*
 * Draws dimensions from a few stored points. Those between two points run their line through the
 * dimension position, in the direction from the first point to the second; footOf drops the ends
 * onto that line, and trace draws from the feet.
 */
#include "host/annotations/distance_dimensions.h"

#include "host/annotations/track.h"

namespace zynhost {

using geo::Vec2;

// Jogged radius

void JoggedRadius::fields(Archive& archive) {
  Dimension::fields(archive);
  archive(center_, chord_, jogEnd_, standIn_);
}

// The first jog point becomes the dimension position, from which trace draws the radius line. The
// unnamed number and integer are not used.
HRESULT JoggedRadius::create(IKwRefPoint* chord, IKwGePoint3d* jog, IKwGePoint3d* secondJog,
                             IKwRefPoint* overrideCenter, IKwGePoint3d* center, double, const wchar_t* text,
                             IKwDbDimStyleTableRecord* style, std::int32_t, const wchar_t* prefix,
                             const wchar_t* postfix, const wchar_t* note) {
  setChordRefPoint(chord);
  setSecondJogPoint(secondJog);
  setOverrideCenterRefPoint(overrideCenter);
  setCenterPoint(center);
  return createWith(jog, text, style, prefix, postfix, note);
}

void JoggedRadius::trace(Strokes& strokes, Label label) const {
  if (standIn_) strokes.polyline({standIn_->xy(), jogEnd_.xy(), position().xy()});
  strokes.radiusLine(position().xy(), chord_.xy(), 0, label);
}

std::vector<geo::Vec3*> JoggedRadius::definingPoints() {
  std::vector<geo::Vec3*> all{&center_, &chord_, &jogEnd_};
  // Listed only while it is set, and the pointer is good no longer than that.
  if (standIn_) all.push_back(&*standIn_);
  return all;
}

// Between two points

void DistanceDimension::fields(Archive& archive) {
  Dimension::fields(archive);
  archive(first_, second_);
}

HRESULT DistanceDimension::setEnds(geo::Vec3 first, geo::Vec3 second) {
  change(first_, first);
  return change(second_, second);
}

Vec2 DistanceDimension::along() const { return Track::line(first_.xy(), second_.xy()).tangent(0); }

// Needs along() to have length one. With ends (0, 0) and (10, 0) and position (0, 5), the second
// foot is (10, 5).
Vec2 DistanceDimension::footOf(geo::Vec3 point) const {
  return position().xy() + along() * dot((point - position()).xy(), along());
}

void HalfDimension::fields(Archive& archive) {
  DistanceDimension::fields(archive);
  archive(overrun_);
}

void HalfDimension::trace(Strokes& strokes, Label label) const {
  // Zero, negative and non-finite overruns give way to twice the arrow size. The line starts that
  // far before the first foot, without an arrowhead there.
  const double overrun = geo::isFinitePositive(overrun_) ? overrun_ : 2 * strokes.look().arrowSize;
  strokes.extensionLine(Strokes::kSecond, second().xy(), footOf(second()));
  strokes.radiusLine(footOf(first()) - along() * overrun, footOf(second()), 0, label);
}

void HalfDimension::followPoints(const geo::Affine& map) {
  Dimension::followPoints(map);
  // The overrun is a length and not one of the points, so it has to be scaled on its own.
  overrun_ *= map.scale();
}

void RayDimension::fields(Archive& archive) {
  DistanceDimension::fields(archive);
  archive(textDrag_);
}

void RayDimension::trace(Strokes& strokes, Label label) const {
  if (textDrag_ != 0 && !label.center) {
    // A label with a centre skips the usual placing, so the lift for text above the line has to be
    // worked out here.
    const Vec2 up = leftOf(geo::direction(readableAngle(along())));
    const double lift = strokes.look().textAbove ? strokes.sizeAlong(label, along()).y / 2 + strokes.look().gap : 0;
    label.center = position().xy() + up * lift;
  }
  strokes.extensionLine(Strokes::kFirst, first().xy(), footOf(first()));
  strokes.extensionLine(Strokes::kSecond, second().xy(), footOf(second()));
  strokes.dimensionLine(footOf(first()), footOf(second()), label);
}

}  // namespace zynhost
