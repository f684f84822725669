#pragma once

#include <string>
#include <vector>

#include "host/annotations/strokes.h"
#include "host/geometry/affine.h"
#include "host/graphics/display_list.h"

namespace zynhost {

/// Draws a symbol's signs and texts in a plane of their own, whose unit is the text height.
class Stencil {
 public:
  /// Between a text and the line beside it.
  static constexpr double kGap = 0.25;

  // The point of a text's box that goes to a position, seen from its centre.
  static constexpr geo::Vec2 kCenter{0, 0};
  static constexpr geo::Vec2 kBottom{0, -1};
  static constexpr geo::Vec2 kLeft{-1, 0};
  static constexpr geo::Vec2 kRight{1, 0};
  static constexpr geo::Vec2 kBottomLeft{-1, -1};
  static constexpr geo::Vec2 kBottomRight{1, -1};
  static constexpr geo::Vec2 kTopLeft{-1, 1};

  Stencil(Strokes& strokes, geo::Vec2 origin, double angle = 0);

  /// The same stencil with its origin at a point of this one.
  Stencil at(geo::Vec2 origin) const { return under(geo::Affine::translation(origin)); }
  /// `map` is a similarity. A text goes where it takes the text's box, but is never mirrored or scaled.
  Stencil under(const geo::Affine& map) const;

  geo::Vec2 toDrawing(geo::Vec2 point) const { return map_.point(point); }
  geo::Vec2 fromDrawing(geo::Vec2 point) const { return map_.inverse().point(point); }

  void lines(const std::vector<geo::Vec2>& points) const;
  void polygon(const std::vector<geo::Vec2>& corners) const;
  void rectangle(geo::Vec2 a, geo::Vec2 b) const { polygon({a, {b.x, a.y}, b, {a.x, b.y}}); }
  void filled(const std::vector<geo::Vec2>& corners) const;
  void arc(geo::Vec2 center, double radius, double startAngle, double sweep) const;
  void circle(geo::Vec2 center, double radius) const { arc(center, radius, 0, geo::kTwoPi); }

  /// Zero for an empty text.
  geo::Vec2 sizeOf(const std::wstring& text) const;
  /// Along the x axis, whichever way round that is read. Answers the text's size.
  geo::Vec2 text(const std::wstring& text, geo::Vec2 position, geo::Vec2 anchor) const;

 private:
  /// Not so for a text height of zero, or an angle that is no number.
  bool isUsable() const;
  std::vector<geo::Vec2> placed(std::vector<geo::Vec2> points) const;

  Strokes* strokes_;
  geo::Affine map_;
};

/// The pen for a stroke that has to stand out from those of `pen`.
gfx::Pen thickened(gfx::Pen pen);

}  // namespace zynhost
