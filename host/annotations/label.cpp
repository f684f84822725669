#include "host/annotations/label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/geometry/angles.h"

namespace zynhost {
namespace {

using geo::Vec2;

/// Between the parts of a label, and between stacked deviations, in text heights.
constexpr double kSpacing = 0.2;
constexpr double kArcSignRadius = 0.45;

/// Sets the parts of a label side by side on the x axis.
class Row {
 public:
  Row(const Look& look, gfx::DisplayList& list) : look_(look), list_(list) {}

  void addArcSign() {
    list_.addArc({x_ + arcRadius(), (look_.textHeight - arcRadius()) / 2}, arcRadius(), 0, geo::kPi);
    x_ += 2 * arcRadius() + spacing();
  }

  void addArcSignAbove() { list_.addArc({x_ / 2, look_.textHeight + spacing()}, arcRadius(), 0, geo::kPi); }

  void addText(const std::wstring& text) { x_ += write(text, {x_, 0}, look_.textHeight); }

  void addStack(const std::wstring& upper, const std::wstring& lower) {
    if (upper.empty() && lower.empty()) return;
    const double height = look_.toleranceHeight;
    const double foot = (look_.textHeight - 2 * height - spacing()) * look_.toleranceLevel;
    x_ += spacing();
    const double upperWidth = writeDeviation(upper, foot + height + spacing());
    const double lowerWidth = writeDeviation(lower, foot);
    x_ += std::max(upperWidth, lowerWidth) + spacing();
  }

 private:
  double spacing() const { return kSpacing * look_.textHeight; }
  double arcRadius() const { return kArcSignRadius * look_.textHeight; }

  /// The figures of both deviations begin in one column, whatever their signs.
  double writeDeviation(const std::wstring& text, double baseline) {
    const double sign = text.starts_with(L'+') || text.starts_with(L'-') ? look_.font.advance(text.front()) : 0;
    const double indent = (look_.font.advance(L'+') - sign) * look_.toleranceHeight;
    return indent + write(text, {x_ + indent, baseline}, look_.toleranceHeight);
  }

  double write(const std::wstring& text, Vec2 position, double height) {
    gfx::TextLayout layout =
        gfx::layOut({.contents = text, .position = position, .height = height, .font = look_.font});
    list_.addText(std::move(layout.runs));
    return layout.size.x;
  }

  const Look& look_;
  gfx::DisplayList& list_;
  double x_ = 0;
};

void addFrame(gfx::DisplayList& list, double margin) {
  const geo::Box box = list.bounds();
  if (box.empty()) return;
  const Vec2 min = box.min - Vec2{margin, margin};
  const Vec2 max = box.max + Vec2{margin, margin};
  list.addPolygon({min, {max.x, min.y}, max, {min.x, max.y}});
}

gfx::DisplayList rowOf(const Label& label, const Look& look, const gfx::Pen& pen) {
  gfx::DisplayList list(pen);
  if (!(look.textHeight > 0)) return list;
  Row row(look, list);
  if (label.arcSign == Label::ArcSign::kBefore) row.addArcSign();
  row.addText(label.text);
  if (label.arcSign == Label::ArcSign::kAbove) row.addArcSignAbove();
  row.addStack(label.upper, label.lower);
  row.addText(label.tail);
  if (label.framed) addFrame(list, look.gap);
  return list;
}

}  // namespace

double LabelLayout::reach(Vec2 direction, double angle) const {
  const Vec2 along = geo::direction(angle);
  return (std::abs(dot(along, direction)) * size.x + std::abs(cross(along, direction)) * size.y) / 2;
}

LabelLayout layOut(const Label& label, const Look& look, const gfx::Pen& pen) {
  LabelLayout layout{.graphics = gfx::DisplayList(pen)};
  // The deviations and the tail stay with the line that they follow.
  Label standing = label;
  Label hanging{.text = label.hanging};
  if (!hanging.text.empty()) {
    std::swap(standing.upper, hanging.upper);
    std::swap(standing.lower, hanging.lower);
    std::swap(standing.tail, hanging.tail);
  }
  const gfx::DisplayList row = rowOf(standing, look, pen);
  if (const geo::Box box = row.bounds(); !box.empty()) {
    layout.size = box.size();
    layout.graphics.append(row, geo::Affine::translation(-lerp(box.min, box.max, 0.5)));
  }

  double top = -layout.size.y / 2 - 2 * look.gap;
  const gfx::DisplayList below = rowOf(hanging, look, pen);
  if (const geo::Box box = below.bounds(); !box.empty()) {
    layout.graphics.append(below, geo::Affine::translation({-lerp(box.min, box.max, 0.5).x, top - box.max.y}));
    layout.size.x = std::max(layout.size.x, box.size().x);
    // As far as to the next line of a text.
    top -= box.size().y + (gfx::kLinePitch - 1) * look.textHeight;
  }

  gfx::TextLayout note = gfx::layOut({.contents = label.note,
                                      .position = {0, top},
                                      .height = look.textHeight,
                                      .alignment = gfx::Alignment::kTopCenter,
                                      .font = look.font});
  layout.graphics.addText(std::move(note.runs));
  layout.size.x = std::max(layout.size.x, note.size.x);
  return layout;
}

double readableAngle(Vec2 direction) {
  // A line that rounding has tipped past the vertical still counts as vertical.
  const bool isBackwards = direction.x < -geo::kEqualPoint || (direction.x <= geo::kEqualPoint && direction.y < 0);
  return geo::angleOf(isBackwards ? -direction : direction);
}

}  // namespace zynhost
