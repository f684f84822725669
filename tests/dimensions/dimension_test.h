#pragma once

#include <memory>
#include <string>

#include <zyndb/dim_style_table.h>
#include <zyndb/dimension.h>
#include <zyndb/line.h>
#include <zyndb/text.h>

#include "tests/support/drawing_test.h"
#include "tests/support/shapes.h"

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
