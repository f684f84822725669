/*
 * Collects strokes, fills and text runs as primitives, and copies, transforms, measures and counts
 * them. Curves come in through addCurve, which breaks a polyline with width into fills and plain
 * lines, and fills through addFill, which drops what is empty. The later passes visit each shape
 * and pick an overload of transform, boundsOf or sizeOf by its type, so a new kind of shape needs
 * all three.
 */
#include "host/graphics/display_list.h"

#include <cstddef>

#include "host/geometry/arc.h"
#include "host/geometry/polyline.h"
#include "host/geometry/segment.h"
#include "host/geometry/spline.h"
#include "host/graphics/wide_polyline.h"

namespace zynhost::gfx {
namespace {

using geo::Affine;
using geo::Box;
using geo::CurvePtr;
using geo::Vec2;

// The stroke gets a new curve, and the old one stays as it was for others that hold it.
void transform(Stroke& stroke, const Affine& map) { stroke.curve = stroke.curve->transformed(map); }

void transform(Fill& fill, const Affine& map) {
  for (Loop& loop : fill.loops) loop = transformed(loop, map);
}

void transform(TextRun& run, const Affine& map) { run.placement = map * run.placement; }

Box boundsOf(const Stroke& stroke) { return isBounded(stroke.curve) ? stroke.curve->bounds() : Box{}; }

Box boundsOf(const Fill& fill) {
  Box box;
  // Qualified because the overloads in this unnamed namespace hide the one for loops.
  for (const Loop& loop : fill.loops) box.add(gfx::boundsOf(loop));
  return box;
}

Box boundsOf(const TextRun& run) { return run.bounds(); }

// Counts what a curve is made of, so that a polyline of 500 vertices weighs 500 and an arc 1.
std::size_t sizeOf(const geo::Curve& curve) {
  if (const auto* polyline = curve.as<geo::Polyline>()) return polyline->vertices().size();
  if (const auto* spline = curve.as<geo::Spline>()) return spline->data().controls.size();
  return 1;
}

std::size_t sizeOf(const Stroke& stroke) { return sizeOf(*stroke.curve); }

std::size_t sizeOf(const Fill& fill) {
  std::size_t size = 0;
  for (const Loop& loop : fill.loops) {
    for (const CurvePtr& curve : loop) size += sizeOf(*curve);
  }
  return size;
}

std::size_t sizeOf(const TextRun& run) { return run.characters.size(); }

}  // namespace

void DisplayList::addCurve(CurvePtr curve) {
  if (!curve) return;
  const auto* polyline = curve->as<geo::Polyline>();
  if (!polyline || !hasWidth(*polyline)) return add(Stroke{std::move(curve)});

  WidePolyline wide = widened(*polyline, pen_.dashes);
  addFill({.loops = std::move(wide.areas), .united = true});
  // These go straight to add, since they need no second look for width.
  for (CurvePtr& line : wide.lines) add(Stroke{std::move(line)});
}

void DisplayList::addLine(Vec2 start, Vec2 end) { addCurve(geo::shared(geo::Segment(start, end))); }

void DisplayList::addPolyline(const std::vector<Vec2>& points) {
  // Three points give two lines; the last is not joined to the first, and fewer than two points
  // give nothing.
  for (std::size_t i = 1; i < points.size(); ++i) addLine(points[i - 1], points[i]);
}

void DisplayList::addPolygon(const std::vector<Vec2>& corners) {
  for (CurvePtr& side : polygon(corners)) addCurve(std::move(side));
}

void DisplayList::addArc(Vec2 center, double radius, double startAngle, double sweep) {
  addCurve(geo::shared(geo::Arc(center, radius, startAngle, sweep)));
}

void DisplayList::addCircle(Vec2 center, double radius) { addCurve(geo::shared(geo::Arc::circle(center, radius))); }

void DisplayList::addFill(Fill fill) {
  std::erase_if(fill.loops, [](const Loop& loop) { return loop.empty(); });
  if (!fill.loops.empty()) add(std::move(fill));
}

void DisplayList::addFilledCircle(Vec2 center, double radius) {
  addFill({{Loop{geo::shared(geo::Arc::circle(center, radius))}}});
}

void DisplayList::addText(std::vector<TextRun> runs) {
  for (TextRun& run : runs) add(std::move(run));
}

void DisplayList::append(const DisplayList& other) {
  // Once either list is incomplete, the result stays so.
  incomplete_ = incomplete_ || other.incomplete_;
  // By index, because the other list may be this one.
  for (std::size_t i = 0, count = other.primitives_.size(); i < count; ++i) primitives_.push_back(other.primitives_[i]);
}

void DisplayList::append(const DisplayList& other, const Affine& map) {
  // Marks where the copies begin, so that the primitives already here keep their place, even when
  // the list is appended to itself.
  const std::size_t first = primitives_.size();
  append(other);
  for (std::size_t i = first; i < primitives_.size(); ++i) {
    std::visit([&](auto& shape) { transform(shape, map); }, primitives_[i].shape);
    // Dashes are lengths along the line and have to grow with it: at scale 2, {3, -1} becomes {6,
    // -2}.
    for (double& dash : primitives_[i].pen.dashes) dash *= map.scale();
  }
}

std::size_t DisplayList::size() const {
  std::size_t size = 0;
  for (const Primitive& primitive : primitives_)
    size += std::visit([](const auto& shape) { return sizeOf(shape); }, primitive.shape);
  return size;
}

Box DisplayList::bounds() const {
  Box all;
  for (const Primitive& primitive : primitives_) {
    const Box box = std::visit([](const auto& shape) { return boundsOf(shape); }, primitive.shape);
    // A box without a finite size is passed over, so that one such shape cannot spoil the bounds
    // of the rest.
    if (isFinite(box.size())) all.add(box);
  }
  return all;
}

}  // namespace zynhost::gfx
