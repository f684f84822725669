#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <zyndb/block_reference.h>
#include <zyndb/current_sheet.h>
#include <zyndb/paper_table.h>
#include <zynhost/sheet_parts.h>

#include "tests/support/drawing_test.h"

/// Names, or tags, with their values.
using Values = std::vector<std::pair<std::wstring, std::wstring>>;

struct ReleaseInfo {
  void operator()(ZynAttCollInfoObject* info) const { ZynDbPaperTableRecord::ReleaseAttCollInfoObject(info); }
};
using Info = std::unique_ptr<ZynAttCollInfoObject, ReleaseInfo>;

Values valuesOf(const Info& info);

/// A test on the sheets of the working drawing.
class SheetTest : public DrawingTest {
 protected:
  static ZynDbPaperTable& sheets(ZynDbDatabase& database = drawing());
  /// The current one.
  static ZynDbPaperTableRecord& sheet() { return *sheets().CurrentPaper(); }
  static ZynDbObjectId addSheet(const wchar_t* name, ZynDbDatabase& database = drawing());

  /// A block that draws the rectangle between the corners.
  static ZynDbObjectId addBox(const wchar_t* name, const ZynGePoint3d& min, const ZynGePoint3d& max);
  /// A reference in the current space. Its first attribute stands 20 to the left and 5 up, and each further one 10
  /// higher.
  static ZynDbObjectId place(ZynDbObjectId block, const ZynGePoint3d& position, const Values& attributes = {});
  /// Of 400 by 280 about its position.
  static ZynDbObjectId addFrame(const ZynGePoint3d& position = {}, const Values& attributes = {});
  /// Of 180 by 40, with its position at its lower right corner.
  static ZynDbObjectId addTitle(const ZynGePoint3d& position = {}, const Values& attributes = {});
  static ZynDbObjectId addTable(ZynDbObjectId block, const ZynGePoint3d& position, const Values& attributes = {},
                                zynhost::TablePlacement placement = zynhost::TablePlacement::kStaysOnPaper);
  static void erase(ZynDbObjectId id);

  static Info frameInfo();
  static Info titleInfo();
  static Info tableInfo(int index);
  static double paperScale();

  /// The test's one file of text, written anew.
  std::wstring fileHolding(const std::string& contents);
  void useTemplate(const std::string& contents, Plenk::Template_For_PaperInfo source);
};
