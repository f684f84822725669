#pragma once

#include <cstddef>
#include <vector>

#include "src/sheet/measuring.h"
#include "src/sheet/point_grid.h"

/// A template's texts, kept in order, that answer where they lie and what they say without a look at every one of
/// them for each question, so that a template of many cells is read and written in a time near its size. A text lies
/// where the centre of its box lies.
class PlacedTexts {
 public:
  /// They are sorted into squares of the side, best the size of the cells that are asked about.
  PlacedTexts(std::vector<TemplateText> texts, double side);

  /// The first that lies strictly inside the cell, or null.
  const TemplateText* firstIn(const SheetBox& cell) const;
  /// In order.
  std::vector<const TemplateText*> allIn(const SheetBox& cell) const;
  /// The first of those nearest to the point, or null when there are none.
  const TemplateText* nearestTo(const ZynGePoint3d& point) const;
  /// Its place in the order, of one of these.
  std::size_t indexOf(const TemplateText& text) const { return static_cast<std::size_t>(&text - texts_.data()); }

 private:
  std::vector<TemplateText> texts_;
  /// The centres, each under the text's place in order.
  PointGrid centers_;
};
