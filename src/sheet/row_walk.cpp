#include "src/sheet/row_walk.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <platform/interfaces/block_reference.h>
#include <platform/interfaces/curves.h>
#include <platform/interfaces/entity.h>
#include <platform/interfaces/polyline.h>

#include "src/core/walk.h"
#include "src/entities/graphics.h"

namespace {

constexpr int kMostSteps = 99999;
constexpr int kFirstStepWithLineTest = 2;
/// How many times polylines and references are taken apart in search of lines.
constexpr int kExplosions = 2;

// In drawing units
constexpr double kLengthTolerance = 0.1;
constexpr double kLevelTolerance = 0.01;

struct HorizontalLine {
  double left;
  double right;
  double level;
};

void collectLinesOf(const Ref<IKwDbEntity>& entity, int explosions, std::vector<HorizontalLine>& lines) {
  if (isInvisible(entity)) return;
  const auto geometry = fetch(entity, &IKwDbEntity::getGeometryObject);
  if (const auto line = query<IKwDbLine>(geometry)) {
    ZynGePoint3d start;
    ZynGePoint3d end;
    line->getEndCoordinates(&start.x, &start.y, &start.z, &end.x, &end.y, &end.z);
    if (std::abs(start.y - end.y) >= kLengthTolerance || start.x == end.x) return;
    lines.push_back({std::min(start.x, end.x), std::max(start.x, end.x), end.y});
  } else if (explosions > 0 && (query<IKwDbPolyline>(geometry) || query<IKwDbBlockReference>(geometry))) {
    for (const auto& piece : listItems<IKwDbEntity>(fetch(entity, &IKwDbEntity::explodeToList))) {
      collectLinesOf(piece, explosions - 1, lines);
    }
  }
}

std::vector<HorizontalLine> collectHorizontalLines(const Ref<IKwDbBlockTableRecord>& block) {
  std::vector<HorizontalLine> lines;
  for (const auto& entity : liveItems<IKwDbEntity>(block)) collectLinesOf(entity, kExplosions, lines);
  return lines;
}

/// The place of the row that is looked at.
class RowCursor {
 public:
  explicit RowCursor(const RowLayout& layout)
      : layout_(layout),
        left_(layout.basePoint.x - layout.tableWidth),
        foot_(layout.basePoint.y + layout.titleHeight + layout.headerHeight) {}

  RowCells cells() const {
    const double bottom = foot_ + rowsBelow_ * layout_.rowHeight;
    RowCells cells;
    double left = left_;
    for (const double width : layout_.columnWidths) {
      cells.push_back({left, bottom, left + width, bottom + layout_.rowHeight});
      left += width;
    }
    return cells;
  }

  /// Whether one of the lines is the row's upper one.
  bool isRuled(const std::vector<HorizontalLine>& lines) const {
    const RowCells row = cells();
    const ZynGePoint3d middle = row[row.size() / 2].center();
    return std::ranges::any_of(lines, [&](const HorizontalLine& line) {
      return middle.y + kLevelTolerance < line.level && line.level < middle.y + layout_.rowHeight - kLevelTolerance &&
             line.left < middle.x && middle.x < line.right &&
             std::abs(line.right - line.left - layout_.tableWidth) < kLengthTolerance;
    });
  }

  bool isAtFoot() const { return rowsBelow_ == 0; }
  void moveUp() { ++rowsBelow_; }

  /// To the foot of the next column block.
  void wrap(bool hasHeader) {
    const bool leavesTitle = std::exchange(onTitle_, false);
    left_ -= leavesTitle ? layout_.titleWidth : layout_.tableWidth;
    if (leavesTitle) foot_ -= layout_.titleHeight + (hasHeader ? 0 : layout_.headerHeight);
    rowsBelow_ = 0;
  }

 private:
  const RowLayout& layout_;
  double left_;
  /// The bottom of the column block's first row.
  double foot_;
  int rowsBelow_ = 0;
  bool onTitle_ = true;
};

}  // namespace

void walkRows(const RowLayout& layout, const Ref<IKwDbBlockTableRecord>& block, const RowVisitor& visit) {
  const std::vector<HorizontalLine> lines = collectHorizontalLines(block);
  RowCursor cursor(layout);
  for (int step = 0; step < kMostSteps; ++step) {
    const bool isPresent = visit(cursor.cells());
    if (!isPresent && cursor.isAtFoot() && step > 0) return;
    if (isPresent || (step >= kFirstStepWithLineTest && cursor.isRuled(lines))) {
      cursor.moveUp();
    } else {
      // A list that begins beside the title block has its header there.
      cursor.wrap(layout.repeatsHeader || step == 0);
    }
  }
}
