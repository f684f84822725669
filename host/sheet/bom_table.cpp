/*
 * Draws a parts list as one or more column blocks, each with a header at its foot and rows stacked
 * upwards. `describe` cuts the table's visual rows at the break lines, asks `cornerOf` where each
 * block stands and lets a `BlockPainter` draw it. The painter reckons in paper millimetres and
 * turns them into drawing units at the last moment, in `placed`.
 */
#include "host/sheet/bom_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <utility>

#include "host/entities/pen.h"

namespace zynhost {
namespace {

/// Of the height of its row: the most that a text takes.
constexpr double kTallestText = 0.7;

/// Draws column blocks. Its lengths are millimetres of paper, from the lower left corner of the block.
class BlockPainter {
 public:
  BlockPainter(gfx::DisplayList& list, const Nesting& here, const BomStyle& style, double scale)
      : list_(list), here_(here), style_(style), scale_(scale) {}

  void paint(geo::Vec2 lowerRight, std::span<DataItem* const> rows) {
    // Callers give the lower right corner, but the painter measures from the lower left. This must
    // come before any drawing, as `placed` builds on it.
    origin_ = lowerRight - geo::Vec2{width_ * scale_, 0};
    paintHeader();
    if (!rows.empty()) paintBody(rows);
  }

 private:
  void paintHeader() {
    constexpr double kTop = BomStyle::kHeaderHeight;
    addLine(BomLine::kHeaderOuter, {0, 0}, {width_, 0});
    addLine(BomLine::kHeaderHorizontal, {0, kTop}, {width_, kTop});
    addUprights(BomLine::kHeaderOuter, BomLine::kHeaderVertical, 0, kTop);
    addTexts(0, kTop, /*wrapped=*/true, [](std::size_t column) { return BomStyle::kColumns[column].caption; });
  }

  void paintBody(std::span<DataItem* const> rows) {
    // A negative height counts as positive, and one that is not finite as 0, so that no broken
    // coordinates reach the display list.
    const double height = std::isfinite(style_.itemHeight()) ? std::abs(style_.itemHeight()) : 0;
    double level = BomStyle::kHeaderHeight;
    for (const DataItem* row : rows) {
      addTexts(level, height, /*wrapped=*/false, [row](std::size_t column) { return row->cell(column); });
      level += height;
      // The topmost row closes the block and gets the outer line.
      addLine(row == rows.back() ? BomLine::kBodyOuter : BomLine::kBodyHorizontal, {0, level}, {width_, level});
    }
    // This waits for the loop, after which `level` is the top of the last row: three rows of 8 end
    // 24 above the header.
    addUprights(BomLine::kBodyOuter, BomLine::kBodyVertical, BomStyle::kHeaderHeight, level);
  }

  void addUprights(BomLine outer, BomLine inner, double bottom, double top) {
    double x = 0;
    for (const BomStyle::Column& column : BomStyle::kColumns) {
      // `x` is exactly 0 just for the first column, so that one gets the outer line; the right
      // edge follows after the loop.
      addLine(x == 0 ? outer : inner, {x, bottom}, {x, top});
      x += column.width;
    }
    addLine(outer, {x, bottom}, {x, top});
  }

  void addLine(BomLine kind, geo::Vec2 start, geo::Vec2 end) {
    const BomStyle::Line& line = style_.line(kind);
    // The pen of the surroundings is the base. Its width survives unless the style's line sets one
    // explicitly, and its dashes survive unless the style has a linetype.
    gfx::Pen pen = penOf(here_);
    pen.rgb = colorWithin(here_, line.colorWord);
    if (line.weightMode == kWeightModeExplicit) pen.width = line.width;
    if (const Linetype* linetype = style_.linetype()) {
      pen.dashes.clear();
      for (const double dash : linetype->dashes()) pen.dashes.push_back(dash * scale_);
    }
    list_.setPen(std::move(pen));
    list_.addLine(placed(start), placed(end));
  }

  void addTexts(double bottom, double height, bool wrapped, auto contentsOf) {
    list_.setPen({colorWithin(here_, style_.textColorWord()), here_.width});
    double left = 0;
    for (std::size_t column = 0; column < BomStyle::kColumns.size(); ++column) {
      const double width = BomStyle::kColumns[column].width;
      // The gap is left free on both sides: a column 20 wide with gap 1 at scale 2 has room for
      // 36.
      const double room = (width - 2 * look_.textGap) * scale_;
      addFitted({.contents = contentsOf(column),
                 .position = placed({left + width / 2, bottom + height / 2}),
                 .height = std::min(look_.textHeight, kTallestText * height) * scale_,
                 .alignment = gfx::Alignment::kMiddleCenter,
                 .font = fontOf(look_.textStyle),
                 .wrapWidth = wrapped ? room : 0},
                room);
      left += width;
    }
  }

  /// A text that is too long for its cell gets narrower letters.
  void addFitted(gfx::Text text, double room) {
    // A text 24 wide in a room of 18 gets the factor 0.75. One that fits keeps its width, since
    // the factor never exceeds 1, and so does an empty one of width 0.
    const double squeeze = std::min(1.0, room / gfx::layOut(text).size.x);
    text.font.westernWidth = gfx::usableFactor(text.font.westernWidth) * squeeze;
    text.font.eastAsianWidth = gfx::usableFactor(text.font.eastAsianWidth) * squeeze;
    list_.addText(text);
  }

  geo::Vec2 placed(geo::Vec2 point) const { return origin_ + point * scale_; }

  gfx::DisplayList& list_;
  const Nesting& here_;
  const BomStyle& style_;
  const double scale_;
  // Members are initialized in the order of declaration, so this has to stay below `style_`.
  const SymbolLook look_ = style_.look();
  const double width_ = BomStyle::totalWidth();
  geo::Vec2 origin_;
};

}  // namespace

void BomTable::fields(Archive& archive) {
  Annotation::fields(archive);
  archive(table_, location_, breakPoint_, locationType_, breakDirection_, breakLines_);
}

void BomTable::standOn(const geo::Box& box) {
  change(location_, geo::lifted(box.max, 0));
  // The next block has its right edge here, so it must clear both the box and the first block.
  // With a table 180 wide, a box from 100 to 200 gives 20, and a box from 0 to 200 gives 0.
  breakPoint_ = {std::min(box.min.x, box.max.x - BomStyle::totalWidth() * paperScale()), box.min.y, 0};
}

HRESULT BomTable::getBomStyle(IKwDbBomStyleTableRecord** out) {
  return handOut(table_ ? table_->style() : nullptr, out);
}

HRESULT BomTable::getBomItemCount(long* out) { return answer(table_ ? std::ssize(table_->visualRows()) : 0, out); }

HRESULT BomTable::setBreakLines(long rows, short) {
  if (rows < 1) return E_INVALIDARG;
  willChange();
  const auto line = static_cast<std::uint64_t>(rows);
  // Erasing first keeps a repeated line single, and inserting before the first greater one keeps
  // the order that `describe` relies on: 8 put into 5, 12 gives 5, 8, 12.
  std::erase(breakLines_, line);
  breakLines_.insert(std::ranges::find_if(breakLines_, [&](std::uint64_t other) { return other > line; }), line);
  return S_OK;
}

// Block 0 stands at the location and block 1 at the break point; later ones follow side by side.
// With a table 180 wide, breaking to the left, block 3 stands 360 left of the break point.
geo::Vec2 BomTable::cornerOf(int block) const {
  if (block == 0) return location_.xy();
  const double step = BomStyle::totalWidth() * paperScale() * (breakDirection_ == kBreakToTheLeft ? -1 : 1);
  return breakPoint_.xy() + geo::Vec2{step * (block - 1), 0};
}

void BomTable::describe(gfx::DisplayList& list, const Nesting& here) const {
  if (!table_ || table_->rows().empty()) return;
  // The painter keeps a reference to the style, so this `Ref` has to outlive it, above all when
  // the style was made just here.
  const Ref<BomStyle> style = table_->style() ? table_->style() : make<BomStyle>();
  BlockPainter painter(list, here, *style, paperScale());

  const std::span rows(table_->visualRows());
  std::size_t first = 0;
  int block = 0;
  for (const std::uint64_t line : breakLines_) {
    // A line that would leave a block without rows is skipped. Ten rows with breaks at 4 and 12
    // give blocks of 4 and 6.
    if (line <= first || line >= rows.size()) continue;
    painter.paint(cornerOf(block++), rows.subspan(first, line - first));
    first = line;
  }
  // The rows after the last usable break, or the whole list if there was none.
  painter.paint(cornerOf(block), rows.subspan(first));
}

}  // namespace zynhost
