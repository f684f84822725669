#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

#include "host/geometry/affine.h"
#include "host/geometry/box.h"
#include "host/geometry/curve.h"
#include "host/geometry/vec.h"
#include "host/graphics/dashes.h"
#include "host/graphics/loops.h"
#include "host/graphics/text_layout.h"

namespace zynhost::gfx {

/// How something is drawn, with nothing left to look up in a layer or a block.
struct Pen {
  /// Red in the low byte. White is the foreground colour, which is black on paper.
  std::uint32_t rgb = 0;
  /// In millimetres on the paper; zero is the thinnest line.
  double width = 0;
  /// In drawing units.
  Dashes dashes;

  friend bool operator==(const Pen&, const Pen&) = default;
};

struct Stroke {
  geo::CurvePtr curve;
};

/// The area that lies inside an odd number of the loops.
struct Fill {
  std::vector<Loop> loops;
  /// In the paper's colour instead of the pen's, to hide what was drawn before.
  bool blank = false;
  /// The area inside any of the loops instead. They must all run the same way round.
  bool united = false;
};

using Shape = std::variant<Stroke, Fill, TextRun>;

struct Primitive {
  Shape shape;
  Pen pen;
};

/// What something looks like, in the order of drawing. Its extents, its explode list and its picture come from this.
class DisplayList {
 public:
  DisplayList() = default;
  explicit DisplayList(Pen pen) : pen_(std::move(pen)) {}

  /// The pen of whatever is added next.
  const Pen& pen() const { return pen_; }
  void setPen(Pen pen) { pen_ = std::move(pen); }

  /// A null curve adds nothing, and a polyline's wide segments become a fill.
  void addCurve(geo::CurvePtr curve);
  void addLine(geo::Vec2 start, geo::Vec2 end);
  /// One line from each point to the next.
  void addPolyline(const std::vector<geo::Vec2>& points);
  /// The same, and back to the first point.
  void addPolygon(const std::vector<geo::Vec2>& corners);
  /// A positive sweep runs counter-clockwise.
  void addArc(geo::Vec2 center, double radius, double startAngle, double sweep);
  void addCircle(geo::Vec2 center, double radius);

  void addFill(Fill fill);
  void addFilledPolygon(const std::vector<geo::Vec2>& corners) { addFill({{polygon(corners)}}); }
  void addFilledCircle(geo::Vec2 center, double radius);

  void addText(const Text& text) { addText(layOut(text).runs); }
  void addText(std::vector<TextRun> runs);

  /// Adds another list's primitives with their own pens.
  void append(const DisplayList& other);
  /// The same under a map. Dashes grow with the map and line widths do not.
  void append(const DisplayList& other, const geo::Affine& map);

  const std::vector<Primitive>& primitives() const { return primitives_; }
  bool empty() const { return primitives_.empty(); }
  /// The number of its curves, vertices, control points and characters.
  std::size_t size() const;
  /// Whether something was left out, because it is more than can be drawn.
  bool isIncomplete() const { return incomplete_; }
  void markIncomplete() { incomplete_ = true; }
  /// The smallest upright rectangle around all that has bounds, which a ray has not. Line widths do not count.
  geo::Box bounds() const;

 private:
  void add(Shape shape) { primitives_.push_back({std::move(shape), pen_}); }

  std::vector<Primitive> primitives_;
  Pen pen_;
  bool incomplete_ = false;
};

}  // namespace zynhost::gfx
