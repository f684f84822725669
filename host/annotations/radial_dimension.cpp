#include "host/annotations/radial_dimension.h"

#include <algorithm>

#include "host/annotations/track.h"

namespace zynhost {

void ChordDimension::fields(Archive& archive) {
  Dimension::fields(archive);
  archive(inner_, chord_);
}

double ChordDimension::reach() const {
  const Track track = Track::line(inner_.xy(), chord_.xy());
  const double beyond = track.placeOf(position().xy()) - track.length();
  return beyond > geo::kEqualPoint ? beyond : 0;
}

HRESULT ChordDimension::setEnds(geo::Vec3 inner, geo::Vec3 chord) {
  const double kept = reach();
  change(inner_, inner);
  change(chord_, chord);
  const Track track = Track::line(inner.xy(), chord.xy());
  return moveTo(geo::lifted(track.point(track.length() + kept), chord.z));
}

void RadialDimension::trace(Strokes& strokes, Label label) const {
  const Track track = Track::line(inner().xy(), chord().xy());
  const double start = std::min(0.0, track.placeOf(position().xy()));
  strokes.radiusLine(track.point(start), chord().xy(), reach(), label);
}

}  // namespace zynhost
