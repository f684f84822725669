// Fitting a dimension line, its arrowheads and its label between two ends.

#include <algorithm>
#include <array>
#include <cmath>

#include "host/annotations/strokes.h"
#include "host/annotations/track.h"

namespace zynhost {

using geo::Vec2;

// Counts places along the track from its first end: 0 is that end, length() the second, and places
// below 0 or past length() lie outside. It keeps references to the strokes, track and label, so it
// must be drawn while they live.
class Strokes::DimensionLine {
 public:
  // Arrowheads go inside when the track holds them and a gap: with an arrow size of 2.5 and a gap
  // of 1, two need a length of 6, one needs 3.5.
  DimensionLine(Strokes& strokes, const Track& track, const Label& label, bool firstArrow = true)
      : strokes_(strokes),
        look_(strokes.look_),
        track_(track),
        label_(label),
        layout_(strokes.layoutOf(label)),
        arrowAt_{firstArrow, true},
        arrowsInside_(track.length() >= (firstArrow ? 2 : 1) * look_.arrowSize + look_.gap) {}

  /// A positive `reach` is how far beyond the second end the label begins.
  void draw(double reach = 0) {
    const Vec2 center = label_.center ? *label_.center : centerAt(reach > 0 ? placeOutside(reach) : usualPlace());
    const double place = track_.placeOf(center);

    std::array<double, 2> ends{-overshoot(kFirst), track_.length() + overshoot(kSecond)};
    // Equal bounds mean that the line does not break.
    std::array<double, 2> gap{};
    if (label_.center && label_.tied) {
      drawTie(center, angleAt(place));
    } else if (!layout_.graphics.empty()) {
      makeWayForLabel(center, place, ends, gap);
    }
    drawLine(ends, gap);
    drawArrowhead(kFirst, 0, 1);
    drawArrowhead(kSecond, track_.length(), -1);
    strokes_.place(layout_, center, angleAt(place));
  }

 private:
  double angleAt(double place) const { return strokes_.angleOf(label_, track_.tangent(place)); }
  Vec2 upAt(double place) const { return leftOf(geo::direction(readableAngle(track_.tangent(place)))); }
  /// How far the label reaches along the track and across it, with the gap that it keeps.
  double halfLength(double place) const { return layout_.reach(track_.tangent(place), angleAt(place)) + look_.gap; }
  double halfHeight(double place) const { return layout_.reach(upAt(place), angleAt(place)) + look_.gap; }

  // An outer arrowhead needs twice its size, so that some line shows behind it: at size 2.5 the
  // head's foot lies at -2.5 and the line runs at least to -5.
  double overshoot(End end) const {
    if (!arrowAt_[end]) return 0;
    return arrowsInside_ ? look_.lineOvershoot : std::max(look_.lineOvershoot, 2 * look_.arrowSize);
  }

  double placeOutside(double reach) const {
    const double begin = track_.length() + std::max(reach, arrowsInside_ ? look_.gap : overshoot(kSecond));
    return begin + halfLength(begin);
  }

  // Half the track must hold half the label, plus an inner arrowhead unless the text stands above;
  // else the label goes outside. With length 20, arrow size 2.5 and half length 4, a label in the
  // line is centred at 6.5 near the first end and at 13.5 near the second.
  double usualPlace() const {
    const double middle = track_.length() / 2;
    const double arrow = arrowsInside_ ? look_.arrowSize : 0;
    if (middle < halfLength(middle) + (look_.textAbove ? 0 : arrow)) return placeOutside(0);

    const double nearEnd = std::min(middle, arrow + halfLength(middle));
    if (look_.justification == Look::Justification::kAtFirstEnd) return nearEnd;
    return look_.justification == Look::Justification::kAtSecondEnd ? track_.length() - nearEnd : middle;
  }

  Vec2 centerAt(double place) const {
    const Vec2 up = upAt(place);
    const double lift = look_.textAbove ? halfHeight(place) + track_.bend(place, halfLength(place), up) : 0;
    return track_.point(place) + up * lift;
  }

  /// The line breaks off where it would cross the label, and runs on to a label that stands beside it.
  void makeWayForLabel(Vec2 center, double place, std::array<double, 2>& ends, std::array<double, 2>& gap) const {
    // Negative when the label, with its gap, overlaps the line. At a half height of 2.75 and a gap
    // of 1, a label centred on a straight line gives -2.75, which is below -0.5 and breaks it; one
    // lifted by centerAt gives 0 and leaves it whole.
    const double clearance = distance(center, track_.point(place)) - halfHeight(place);
    if (clearance > look_.textHeight + track_.bend(place, halfLength(place), upAt(place))) return;
    const std::array<double, 2> beside{place - halfLength(place), place + halfLength(place)};
    ends = {std::min(ends[kFirst], beside[kFirst]), std::max(ends[kSecond], beside[kSecond])};
    if (clearance < -look_.gap / 2 - geo::kEqualPoint) gap = beside;
  }

  void drawLine(std::array<double, 2> ends, std::array<double, 2> gap) {
    const double middle = track_.length() / 2;
    const double from = look_.showsHalf[kFirst] ? ends[kFirst] : middle;
    const double to = look_.showsHalf[kSecond] ? ends[kSecond] : middle;
    // Outer arrowheads may leave the space between the ends empty; then the line is drawn as two
    // separate parts, one at each end.
    if (arrowsInside_ || look_.joinsOuterArrows) return drawPart(from, to, gap);
    drawPart(from, 0, gap);
    drawPart(track_.length(), to, gap);
  }

  void drawPart(double from, double to, std::array<double, 2> gap) {
    if (gap[kFirst] == gap[kSecond]) return strokes_.list_.addCurve(track_.part(from, to));
    strokes_.list_.addCurve(track_.part(from, std::min(to, gap[kFirst])));
    strokes_.list_.addCurve(track_.part(std::max(from, gap[kSecond]), to));
  }

  void drawArrowhead(End end, double place, double inwards) {
    if (!arrowAt_[end] || !look_.showsHalf[end]) return;
    const double foot = place + (arrowsInside_ ? inwards : -inwards) * look_.arrowSize;
    strokes_.arrowhead(track_.point(place), track_.point(foot));
  }

  /// A leader from the middle of the line, which underlines the label.
  void drawTie(Vec2 center, double angle) {
    const Vec2 along = geo::direction(angle);
    const Vec2 middle = track_.point(track_.length() / 2);
    const Vec2 below = center - leftOf(along) * (layout_.size.y / 2 + look_.gap);
    // Points away from the line's middle, so that the leader arrives at the label's near side and
    // the underline runs on to the far one.
    const Vec2 half = along * std::copysign(layout_.size.x / 2 + look_.gap, dot(center - middle, along));
    strokes_.line(middle, below - half);
    strokes_.line(below - half, below + half);
  }

  Strokes& strokes_;
  const Look& look_;
  const Track& track_;
  const Label& label_;
  const LabelLayout layout_;
  const std::array<bool, 2> arrowAt_;
  const bool arrowsInside_;
};

void Strokes::dimensionLine(Vec2 first, Vec2 second, const Label& label) {
  DimensionLine(*this, Track::line(first, second), label).draw();
}

void Strokes::dimensionArc(Vec2 center, double radius, geo::AngleRange angles, const Label& label) {
  // Put as a negation so that a radius that is not a number also ends here; the label is still
  // shown, at the centre.
  if (!(radius > geo::kEqualPoint)) return text(label, center);
  DimensionLine(*this, Track::arc(center, radius, angles), label).draw();
}

void Strokes::radiusLine(Vec2 center, Vec2 tip, double reach, const Label& label) {
  radialLine(center, tip, /*innerArrow=*/false, reach, label);
}

void Strokes::diameterLine(Vec2 farSide, Vec2 tip, double reach, const Label& label) {
  radialLine(farSide, tip, /*innerArrow=*/true, reach, label);
}

void Strokes::radialLine(Vec2 inner, Vec2 tip, bool innerArrow, double reach, const Label& label) {
  const Track track = Track::line(inner, tip);
  const bool needsShoulder = look_.textHorizontal && reach > 0 && !label.center;
  if (!needsShoulder) return DimensionLine(*this, track, label, innerArrow).draw(reach);

  // The line gets an empty label, since the real one hangs on the shoulder. With a reach of 3 and
  // an arrow size of 2.5 the knee lies 5 beyond the tip, past the foot of an outer arrowhead.
  DimensionLine(*this, track, {}, innerArrow).draw();
  const Vec2 knee = track.point(track.length() + std::max(reach, 2 * look_.arrowSize));
  line(tip, knee);
  shoulder(knee, tip, label);
}

}  // namespace zynhost
