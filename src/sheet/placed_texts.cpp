#include "src/sheet/placed_texts.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

namespace {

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
    : texts_(std::move(texts)), centers_(centersOf(texts_, allOf(texts_)), side) {}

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
