/*
 * Draws the line of a section cut as thick strokes at its ends and corners, with viewing arrows at
 * both ends and free labels. trace() first reduces the corners to a path without repeated points,
 * which the strokes and arrows rely on for a length and a direction. Arrow tips that have not been
 * set are worked out from the path and the view side.
 */
#include "host/annotations/section_cut.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "host/annotations/stencil.h"

namespace zynhost {
namespace {

using geo::Vec2;

// In text heights.
constexpr double kEndStroke = 1.4;
constexpr double kCornerStroke = 0.8;
constexpr double kArrowLength = 2;

void traceThickStrokes(gfx::DisplayList& list, const std::vector<Vec2>& path, double textHeight) {
  const gfx::Pen pen = list.pen();
  list.setPen(thickened(pen));
  const auto strokeAt = [&](std::size_t corner, std::size_t neighbour) {
    const bool isEnd = corner == 0 || corner + 1 == path.size();
    // The share is capped at half the segment, so strokes from both ends meet but do not overlap.
    // With a text height of 5 an end stroke is 7 long; on a segment of 10 that is 0.7, cut to 0.5.
    const double share = (isEnd ? kEndStroke : kCornerStroke) * textHeight / distance(path[corner], path[neighbour]);
    if (share > 0) list.addLine(path[corner], lerp(path[corner], path[neighbour], std::min(share, 0.5)));
  };
  for (std::size_t i = 1; i < path.size(); ++i) {
    strokeAt(i - 1, i);
    strokeAt(i, i - 1);
  }
  // The arrows drawn after this need the usual pen again.
  list.setPen(pen);
}

}  // namespace

void SectionCut::fields(Archive& archive) {
  Symbol::fields(archive);
  archive(corners_, labels_, firstTip_, lastTip_, view_, type_, labelAngle_);
}

HRESULT SectionCut::addPoint(IKwGePoint3d* point) {
  willChange();
  corners_.push_back(valueOf(point));
  return S_OK;
}

HRESULT SectionCut::getPointAt(unsigned index, IKwGePoint3d** out) {
  // Indexes count from zero. One past the end is refused before `out` is touched.
  return index < corners_.size() ? answer(corners_[index], out) : E_INVALIDARG;
}

HRESULT SectionCut::addText(IKwGePoint3d* point, BSTR text) {
  willChange();
  labels_.emplace_back(valueOf(point), orEmpty(text));
  return S_OK;
}

HRESULT SectionCut::getTextAt(unsigned index, IKwGePoint3d** point, BSTR* text) {
  if (index >= labels_.size()) return E_INVALIDARG;
  answer(labels_[index].first, point);
  return answer(labels_[index].second, text);
}

std::vector<geo::Vec3*> SectionCut::points() {
  std::vector<geo::Vec3*> all;
  // These pointers lead into the vectors, so they hold only until a corner or a label is added or
  // replaced.
  for (geo::Vec3& corner : corners_) all.push_back(&corner);
  for (auto& label : labels_) all.push_back(&label.first);
  addIfSet(all, firstTip_);
  addIfSet(all, lastTip_);
  return all;
}

void SectionCut::followPoints(const geo::Affine& map) {
  if (!map.mirrors() || view_ == zyn::symbol::kNoArrows) return;
  // A mirror turns the left of the path into its right. A cut that runs to the right with arrows
  // up, mirrored top to bottom, still runs to the right but has its arrows down.
  view_ = view_ == zyn::symbol::kViewToRight ? zyn::symbol::kViewToLeft : zyn::symbol::kViewToRight;
}

void SectionCut::trace(Strokes& strokes) const {
  const std::vector<Vec2> path = pathThrough(corners_);
  traceThickStrokes(strokes.list(), path, strokes.look().textHeight);
  if (path.size() > 1 && view_ != zyn::symbol::kNoArrows) {
    traceArrow(strokes, path.front(), path[1] - path.front(), firstTip_);
    // Both directions point the way the cut runs, so the two arrows fall on the same side of it.
    traceArrow(strokes, path.back(), path.back() - path.rbegin()[1], lastTip_);
  }
  // An angle that is infinite or no number falls back to 0. As an angle is always handed over, the
  // look's own rule for turning texts does not apply.
  const double angle = std::isfinite(labelAngle_) ? labelAngle_ : 0;
  for (const auto& [center, text] : labels_) strokes.text({.text = text, .angle = angle}, center.xy());
}

void SectionCut::traceArrow(Strokes& strokes, Vec2 end, Vec2 along, const std::optional<geo::Vec3>& tip) const {
  // With the cut running along (1, 0) and a text height of 3.5, the tip lies 7 above the end, or 7
  // below it for a view to the right.
  const Vec2 view = leftOf(unit(view_ == zyn::symbol::kViewToRight ? -along : along));
  strokes.leader({tip ? tip->xy() : end + view * (kArrowLength * strokes.look().textHeight), end});
}

}  // namespace zynhost
