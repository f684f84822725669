#include <cmath>

#include <platform/geometry/curve2d.h>
#include <platform/geometry/vector3d.h>

namespace {

template <class Curve>
bool assignSameKind(Curve& target, const ZynGeCurve2d& source) {
  const auto* same = dynamic_cast<const Curve*>(&source);
  if (same) target = *same;
  return same != nullptr;
}

ZynGeVector3d between(const ZynGePoint2d& from, const ZynGePoint2d& to) { return {to.x - from.x, to.y - from.y, 0}; }

}  // namespace

bool ZynGeLineSeg2d::copyfrom(const ZynGeCurve2d& source) { return assignSameKind(*this, source); }

double ZynGeLineSeg2d::length() const { return startPoint().distanceTo(endPoint()); }

ZynGeCircArc2d::ZynGeCircArc2d(const ZynGePoint2d& start, const ZynGePoint2d& through, const ZynGePoint2d& end)
    : ZynGeCurve2d(start, end), center_(start) {
  const ZynGeVector3d a = between(start, through);
  const ZynGeVector3d b = between(start, end);
  const double turn = a.cross(b).z;
  if (turn == 0) return;

  center_.x += (b.y * a.dot(a) - a.y * b.dot(b)) / (2 * turn);
  center_.y += (a.x * b.dot(b) - b.x * a.dot(a)) / (2 * turn);
  // The two chords turn against each other by half of the arc's angle.
  sweep_ = 2 * std::atan2(turn, a.dot(between(through, end)));
}

bool ZynGeCircArc2d::copyfrom(const ZynGeCurve2d& source) { return assignSameKind(*this, source); }

double ZynGeCircArc2d::length() const { return radius() * std::abs(sweep_); }
