/*
 * Draws a frame of tolerance rows at the end of a leader and connects the frame with the item
 * lists that callers use. Grid first turns the rows into measured cells, dropping what is empty,
 * and then tells where the leader should meet the frame. The trace shifts the frame so that this
 * joint falls on the leader's end, and draws the cells and the notes from the top left corner. In
 * these coordinates y points up, so rows go down into negative y.
 */
#include "host/annotations/tolerance_frame.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/annotations/signs.h"
#include "host/annotations/stencil.h"

namespace zynhost {
namespace {

using geo::Vec2;

// The height for a text height of 1, so the lengths here are in text heights.
constexpr double kRowHeight = SymbolLook{.textHeight = 1}.frameHeight();
constexpr double kCellMargin = 0.5;
constexpr double kModifierRadius = 0.8;
// From one circle's centre to the next: a diameter of 1.6 and a gap.
constexpr double kModifierPitch = 2 * kModifierRadius + Stencil::kGap;
constexpr double kAllRoundRadius = 0.5;

struct Cell {
  std::int32_t characteristic = zyn::symbol::kNoCharacteristic;
  std::wstring text;
  /// The letters of the modifiers that follow the text, each of which stands in a circle.
  std::wstring modifiers;
  // A cell is square until a wider text stretches it; the characteristic's cell stays square.
  double width = kRowHeight;
};

/// Few fonts have the circled capitals, so those at the end of a text are drawn.
Cell cellFor(const Stencil& stencil, const std::wstring& text) {
  Cell cell{.text = text};
  // Runs from the end and inserts at the front, so the letters keep their order: "0.1ⓂⓅ" becomes
  // the text "0.1" and the modifiers "MP". It stops at the first other character, so a circled
  // letter further left stays in the text.
  for (; !cell.text.empty() && cell.text.back() >= L'Ⓐ' && cell.text.back() <= L'Ⓩ'; cell.text.pop_back()) {
    cell.modifiers.insert(cell.modifiers.begin(), cell.text.back() - L'Ⓐ' + L'A');
  }
  const double modifiersWidth = kModifierPitch * static_cast<double>(cell.modifiers.size());
  cell.width = std::max(kRowHeight, stencil.sizeOf(cell.text).x + modifiersWidth + 2 * kCellMargin);
  return cell;
}

void traceContents(const Stencil& center, const Cell& cell) {
  traceCharacteristic(center, cell.characteristic);
  // Text and circles are centred together. The text's centre moves left by half the width of the
  // circles, and adding half the text's width gives its right edge, where the circles begin. With
  // a text 4 wide and two circles, the text is centred at minus one pitch and the circles start 2
  // further right.
  double x = -kModifierPitch * static_cast<double>(cell.modifiers.size()) / 2;
  x += center.text(cell.text, {x, 0}, Stencil::kCenter).x / 2;
  for (const wchar_t letter : cell.modifiers) {
    const Vec2 middle{x + kModifierPitch / 2, 0};
    center.circle(middle, kModifierRadius);
    center.text({letter}, middle, Stencil::kCenter);
    x += kModifierPitch;
  }
}

/// The rows that have any cell.
class Grid {
 public:
  Grid(const Stencil& stencil, const std::vector<ToleranceRow>& rows) {
    for (const ToleranceRow& row : rows) add(stencil, row);
  }

  double height() const { return kRowHeight * static_cast<double>(rows_.size()); }

  /// Where a leader that comes from this direction meets the frame, seen from the top left corner.
  Vec2 joint(Vec2 from) const {
    constexpr double kSteep = 0.1;
    // Within about 6 degrees of the vertical the leader meets the top or bottom edge, half a row
    // height from the left. A zero vector fails this strict test and ends at the left side of the
    // first row.
    if (std::abs(from.x) < kSteep * std::abs(from.y)) return {kRowHeight / 2, from.y > 0 ? 0 : -height()};
    return from.x > 0 ? farthestEnd_ : Vec2{0, -kRowHeight / 2};
  }

  void trace(const Stencil& topLeft) const {
    // The right end of the row above, at the height where the next row starts.
    Vec2 above;
    for (const std::vector<Cell>& cells : rows_) {
      const Vec2 end{traceCells(topLeft.at({0, above.y}), cells), above.y};
      // Neighbouring rows share one line.
      topLeft.lines({{0, above.y}, {std::max(above.x, end.x), above.y}});
      // The width is kept for the next shared line, which must reach the end of the wider row.
      // Rows 6 and 4 wide get lines of 6, 6 and 4 from top to bottom.
      above = {end.x, above.y - kRowHeight};
    }
    // Closes the left side and the bottom, which the loop leaves open. Without rows nothing is
    // drawn.
    if (!rows_.empty()) topLeft.lines({{}, {0, above.y}, above});
  }

 private:
  void add(const Stencil& stencil, const ToleranceRow& row) {
    std::vector<Cell> cells;
    if (isCharacteristic(row.characteristic)) cells.push_back({.characteristic = row.characteristic});
    for (const std::wstring& text : row.texts) {
      if (!text.empty()) cells.push_back(cellFor(stencil, text));
    }
    double width = 0;
    for (const Cell& cell : cells) width += cell.width;
    // Must come before the row is stored, as height() is still this row's top. With one row
    // stored, the middle of the second lies 1.5 row heights down. Of equally wide rows the first
    // one wins.
    if (width > farthestEnd_.x) farthestEnd_ = {width, -height() - kRowHeight / 2};
    // A row without cells takes no height, so the rows below move up.
    if (!cells.empty()) rows_.push_back(std::move(cells));
  }

  /// Each with the line to its right. Answers their width.
  static double traceCells(const Stencil& topLeft, const std::vector<Cell>& cells) {
    double x = 0;
    for (const Cell& cell : cells) {
      traceContents(topLeft.at({x + cell.width / 2, -kRowHeight / 2}), cell);
      x += cell.width;
      topLeft.lines({{x, 0}, {x, -kRowHeight}});
    }
    return x;
  }

  std::vector<std::vector<Cell>> rows_;
  // The middle of the right side of the widest row.
  Vec2 farthestEnd_;
};

/// The leader's last bend, or its middle where it has none.
Vec2 allRoundCenter(const std::vector<Vec2>& leader) {
  // The caller makes sure that there are at least two points. With exactly two there is no bend,
  // and the circle goes halfway.
  return leader.size() > 2 ? leader.rbegin()[1] : lerp(leader.front(), leader.back(), 0.5);
}

}  // namespace

void ToleranceFrame::fields(Archive& archive) {
  LeaderSymbol::fields(archive);
  archive(rows_, topNote_, bottomNote_, direction_, allRound_);
}

HRESULT ToleranceFrame::addRow(const ToleranceRow& row) {
  // Comes before the push, while rows_ still has its old content.
  willChange();
  rows_.push_back(row);
  return S_OK;
}

HRESULT ToleranceFrame::getRows(IKwGeoTolItemList** out) {
  // The list refers to this frame and does not copy its rows, so appending to it changes the
  // frame.
  return handOut(makeComponent<ToleranceItemList>(this), out);
}

HRESULT ToleranceFrame::setRows(IKwGeoTolItemList* rows) {
  const auto* own = dynamic_cast<const ToleranceItemList*>(rows);
  // Replaces all rows by those of the list's frame. Null and lists of another make are refused.
  return own ? change(rows_, own->rows()) : E_INVALIDARG;
}

void ToleranceFrame::trace(Strokes& strokes) const {
  const std::vector<Vec2> leader = path();
  if (leader.empty()) return;
  strokes.leader(leader);
  if (allRound_ && leader.size() > 1) Stencil(strokes, allRoundCenter(leader)).circle({}, kAllRoundRadius);

  const Stencil end(strokes, leader.back(), angleFor(direction_));
  const Grid grid(end, rows_);
  // The leader's last but one point, in the frame's own turned coordinates, tells from which side
  // the leader comes. A leader of a single point gives zero.
  const Vec2 joint = grid.joint(leader.size() > 1 ? end.fromDrawing(leader.rbegin()[1]) : Vec2{});
  const Stencil topLeft = end.at(-joint);
  grid.trace(topLeft);

  // A note makes way for a leader that meets its side of the frame.
  const auto indentAt = [&](double y) { return joint.y == y ? joint.x + 2 * Stencil::kGap : 0; };
  // The exact comparison in indentAt works because a steep leader's joint takes its y from the
  // same 0 or -height() that is passed in here. A joint at a row's side lies half a row off, so
  // the note then starts at the corner.
  topLeft.text(topNote_, {indentAt(0), 2 * Stencil::kGap}, Stencil::kBottomLeft);
  topLeft.text(bottomNote_, {indentAt(-grid.height()), -grid.height() - 2 * Stencil::kGap}, Stencil::kTopLeft);
}

// The number is ignored and the row goes last. It is copied, so later changes to the item do not
// reach the frame.
HRESULT ToleranceItemList::append(IKwGeoTolItem* row, int) {
  const auto* own = dynamic_cast<const ToleranceItem*>(row);
  return own ? frame_->addRow(own->row()) : E_INVALIDARG;
}

}  // namespace zynhost
