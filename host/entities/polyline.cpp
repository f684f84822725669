/*
 * Stores a polyline as flat vertices with one height, one constant width and a closed flag, and
 * builds the geometric curve from them when it is first needed. That curve is cached until
 * markStale drops it, so code that edits the vertices directly must call willChange first, as
 * reset and insertVertex do.
 */
#include "host/entities/polyline.h"

#include <algorithm>
#include <utility>

#include "host/entities/arc.h"
#include "host/entities/pieces.h"
#include "host/entities/polyline_vertices.h"

namespace zynhost {

static void transfer(Archive& archive, Polyline::Vertex& vertex) {
  archive(vertex.point, vertex.bulge, vertex.startWidth, vertex.endWidth);
}

void Polyline::fields(Archive& archive) {
  Curve::fields(archive);
  if (!archive.visiting()) archive(vertices_, height_, constantWidth_, closed_);
}

void Polyline::markStale() {
  Curve::markStale();
  // The cached curve was built from the vertices and the closed flag, so it no longer fits once
  // they change.
  shape_ = nullptr;
}

geo::CurvePtr Polyline::shape() const {
  if (!shape_) shape_ = geo::shared(geo::Polyline(vertices_, closed_));
  return shape_;
}

// Another kind of curve is refused before anything changes. The constant width is left as it is,
// being no part of the shape.
bool Polyline::setShape(const geo::Curve& shape, double height) {
  const auto* polyline = shape.as<geo::Polyline>();
  if (!polyline) return false;
  change(closed_, polyline->closed());
  change(height_, height);
  return succeeded(change(vertices_, polyline->vertices()));
}

bool Polyline::transform(const Transform& map) {
  // The shape does not hold the constant width, so it is scaled separately: a width of 2 under a
  // scale of 3 becomes 6. If the curve fails to transform, the width stays.
  return Curve::transform(map) && succeeded(setConstantWidth(constantWidth_ * map.plane.scale()));
}

void Polyline::describe(gfx::DisplayList& list, const Nesting&) const {
  if (constantWidth_ == 0) return list.addCurve(shape());
  // The widths are overwritten in a copy, so the vertices keep their own for when the constant
  // width goes back to 0.
  std::vector<Vertex> wide = vertices_;
  for (Vertex& vertex : wide) vertex.startWidth = vertex.endWidth = constantWidth_;
  list.addCurve(geo::shared(geo::Polyline(std::move(wide), closed_)));
}

std::vector<Ref<Entity>> Polyline::pieces() const {
  std::vector<Ref<Entity>> segments;
  for (std::size_t i = 0; i < chain().segmentCount(); ++i) {
    segments.emplace_back(curveFor(chain().segment(i), height_))->setProperties(properties());
  }
  return segments;
}

HRESULT Polyline::getSegment(unsigned number, IKwDbCurve** out) {
  // Segments are numbered from 1: with three segments, 1 to 3 are accepted and 0 and 4 are
  // refused.
  if (number == 0 || number > chain().segmentCount()) return E_INVALIDARG;
  const geo::Curve& segment = chain().segment(number - 1);
  const auto* bent = segment.as<geo::Arc>();
  if (!bent) return handOut(curveFor(segment, height_), out);
  const Ref<Arc> arc = make<Arc>();
  // curveFor would make the arc counter-clockwise, so an arc segment goes through setDirected
  // instead.
  arc->setDirected(*bent, height_);
  return handOut(arc, out);
}

// Resizing cuts off the tail or appends default vertices. With five vertices and a count of 3,
// keeping leaves the first three, while not keeping leaves three default ones.
HRESULT Polyline::reset(VARIANT_BOOL keepVertices, unsigned count) {
  willChange();
  if (keepVertices == VARIANT_FALSE) vertices_.clear();
  vertices_.resize(count);
  return S_OK;
}

HRESULT Polyline::getVertexPoint(unsigned index, IKwGePoint3d** out) {
  return index < vertices_.size() ? answer(geo::lifted(vertices_[index].point, height_), out) : E_INVALIDARG;
}

HRESULT Polyline::setVertexPoint(unsigned index, IKwGePoint3d* point) {
  return index < vertices_.size() ? change(vertices_[index].point, valueOf(point).xy()) : E_INVALIDARG;
}

HRESULT Polyline::getVertex(unsigned index, IKwPolylineVertex** out) {
  // The caller gets a copy; changes to it reach the polyline only through setVertex.
  return index < vertices_.size() ? handOut(makeComponent<VertexValue>(vertices_[index]), out) : E_INVALIDARG;
}

HRESULT Polyline::setVertex(unsigned index, IKwPolylineVertex* vertex) {
  const auto* given = dynamic_cast<VertexValue*>(vertex);
  return given && index < vertices_.size() ? change(vertices_[index], given->value()) : E_INVALIDARG;
}

HRESULT Polyline::insertVertex(std::size_t index, IKwPolylineVertex* vertex) {
  const auto* given = dynamic_cast<VertexValue*>(vertex);
  if (!given) return E_INVALIDARG;
  willChange();
  vertices_.insert(vertices_.begin() + static_cast<std::ptrdiff_t>(index), given->value());
  return S_OK;
}

HRESULT Polyline::getVertexList(IKwPolylineVertexList** out) { return handOut(makeComponent<VertexList>(this), out); }

HRESULT Polyline::setVertexList(IKwPolylineVertexList* list) {
  const auto* given = dynamic_cast<VertexList*>(list);
  if (!given) return E_INVALIDARG;
  // A list that is a view of this very polyline has already made its edits here, so there is
  // nothing to copy.
  return &given->polyline() == this ? S_OK : change(vertices_, given->polyline().vertices());
}

HRESULT Polyline::hasBulges(VARIANT_BOOL* out) {
  const auto bulges = [](const Vertex& vertex) { return vertex.bulge != 0; };
  return answer(std::any_of(vertices_.begin(), vertices_.end(), bulges), out);
}

HRESULT Polyline::hasWidth(VARIANT_BOOL* out) {
  const auto isWide = [](const Vertex& vertex) { return vertex.startWidth != 0 || vertex.endWidth != 0; };
  return answer(constantWidth_ != 0 || std::any_of(vertices_.begin(), vertices_.end(), isWide), out);
}

}  // namespace zynhost
