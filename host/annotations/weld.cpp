/*
 * Takes a weld's note from a caller's list and draws it on a reference line at the leader's end.
 */
#include "host/annotations/weld.h"

#include <vector>

namespace zynhost {

HRESULT WeldItemList::append(IKwWeldItem* item, int) {
  const auto* own = dynamic_cast<const WeldItem*>(item);
  // A second item is refused, and the first stays.
  if (!own || note_) return E_INVALIDARG;
  note_ = own->note();
  return S_OK;
}

void Weld::fields(Archive& archive) {
  LeaderSymbol::fields(archive);
  archive(note_, direction_);
}

HRESULT Weld::setItems(IKwWeldItemList* items) {
  const auto* own = dynamic_cast<const WeldItemList*>(items);
  // An empty list resets the weld to a default note.
  return own ? change(note_, own->note().value_or(WeldNote{})) : E_INVALIDARG;
}

void Weld::trace(Strokes& strokes) const {
  const std::vector<geo::Vec2> leader = path();
  if (leader.empty()) return;
  strokes.leader(leader);
  const Stencil knee(strokes, leader.back(), angleFor(direction_));
  // The line runs left when the leader comes from the right, and right for a single point.
  traceReferenceLine(knee, note_, leader.size() > 1 && knee.fromDrawing(leader.rbegin()[1]).x > geo::kEqualPoint);
}

}  // namespace zynhost
