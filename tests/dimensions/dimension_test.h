#pragma once

#include <memory>
#include <string>
#include <vector>

#include <zyndb/dim_style_table.h>
#include <zyndb/dimension.h>
#include <zyndb/line.h>
#include <zyndb/text.h>

#include "tests/support/drawing_test.h"

inline ZynGePoint3d at(double x, double y) { return {x, y, 0}; }

/// The text of an array that a dimension or a symbol has handed out, which is freed; "(null)" for none.
inline std::wstring takeArray(wchar_t* text) {
  const std::unique_ptr<wchar_t[]> owned(text);
  return text ? text : L"(null)";
}

inline double measurementOf(const ZynDbDimension& dimension) {
  double value = -1;
  EXPECT_EQ(dimension.measurement(value), kOk);
  return value;
}

inline ZynDbExtents extentsOf(const ZynDbEntity& entity) {
  ZynDbExtents extents;
  EXPECT_EQ(entity.getGeomExtents(extents), kOk);
  return extents;
}

/// The pieces of one class into which the entity explodes.
template <class T>
std::vector<std::unique_ptr<T>> piecesOf(const ZynDbEntity& entity) {
  ZynArray<void*> all;
  EXPECT_EQ(entity.explode(all), kOk);
  std::vector<std::unique_ptr<T>> found;
  for (auto& piece : own(all)) {
    if (T::cast(piece.get())) found.emplace_back(static_cast<T*>(piece.release()));
  }
  return found;
}

/// Whether one of the entity's pieces is the line between the points, either way round.
inline bool drawsLine(const ZynDbEntity& entity, const ZynGePoint3d& a, const ZynGePoint3d& b) {
  for (const auto& line : piecesOf<ZynDbLine>(entity)) {
    const ZynGePoint3d start = line->startPoint();
    const ZynGePoint3d end = line->endPoint();
    if ((start.isEqualTo(a) && end.isEqualTo(b)) || (start.isEqualTo(b) && end.isEqualTo(a))) return true;
  }
  return false;
}

/// A new drawing's style has text and arrows of 3.5, a gap of 1, and extension lines that overshoot by 2.
class DimensionTest : public DrawingTest {
 protected:
  /// Adds a new style, after `edit` has had it.
  template <class Edit>
  static ZynDbObjectId addStyle(const wchar_t* name, Edit edit) {
    auto* style = new ZynDbDimStyleTableRecord;
    style->setName(name);
    edit(*style);
    return addRecord<ZynDbDimStyleTable>(drawing().dimStyleTableId(), style);
  }
};
