#include "src/sheet/placed_texts.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

#include "src/sheet/folded_text.h"

namespace {

/// Far more than the rounding of a box's centre and half its size, and far less than anything on a sheet.
constexpr double kRounding = 1e-6;

std::vector<PointGrid::Point> centersOf(const std::vector<TemplateText>& texts, const std::vector<std::size_t>& which) {
  std::vector<PointGrid::Point> centers;
  centers.reserve(which.size());
  for (const std::size_t i : which) centers.push_back({i, texts[i].box.center()});
  return centers;
}

std::vector<std::size_t> allOf(const std::vector<TemplateText>& texts) {
  std::vector<std::size_t> all(texts.size());
  std::iota(all.begin(), all.end(), 0);
  return all;
}

}  // namespace

PlacedTexts::PlacedTexts(std::vector<TemplateText> texts, double side)
    : texts_(std::move(texts)), centers_(centersOf(texts_, allOf(texts_)), side) {
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    Saying& saying = bySaying_[folded(texts_[i].contents)];
    saying.texts.push_back(i);
    const SheetBox& box = texts_[i].box;
    if (box.left > box.right || box.bottom > box.top) continue;
    saying.halfWidth = std::max(saying.halfWidth, box.width() / 2);
    saying.halfHeight = std::max(saying.halfHeight, box.height() / 2);
  }
  for (auto& [contents, saying] : bySaying_) saying.centers = PointGrid(centersOf(texts_, saying.texts), side);
}

const TemplateText* PlacedTexts::firstIn(const SheetBox& cell) const {
  std::optional<std::size_t> first;
  for (const std::size_t i : centers_.near(cell)) {
    if (cell.contains(texts_[i].box.center()) && (!first || i < *first)) first = i;
  }
  return first ? &texts_[*first] : nullptr;
}

std::vector<const TemplateText*> PlacedTexts::allIn(const SheetBox& cell) const {
  std::vector<std::size_t> inside = centers_.near(cell);
  std::erase_if(inside, [&](std::size_t i) { return !cell.contains(texts_[i].box.center()); });
  std::ranges::sort(inside);
  std::vector<const TemplateText*> found;
  found.reserve(inside.size());
  for (const std::size_t i : inside) found.push_back(&texts_[i]);
  return found;
}

const TemplateText* PlacedTexts::nearestTo(const ZynGePoint3d& point) const {
  const std::optional<std::size_t> nearest = centers_.nearest(point);
  return nearest ? &texts_[*nearest] : nullptr;
}

bool PlacedTexts::saysOver(std::wstring_view contents, const SheetBox& cell) const {
  const auto found = bySaying_.find(folded(contents));
  if (found == bySaying_.end()) return false;
  const Saying& saying = found->second;
  const double across = saying.halfWidth + kRounding;
  const double up = saying.halfHeight + kRounding;
  const SheetBox reach{cell.left - across, cell.bottom - up, cell.right + across, cell.top + up};
  return std::ranges::any_of(saying.centers.near(reach), [&](std::size_t i) { return texts_[i].box.overlaps(cell); });
}
