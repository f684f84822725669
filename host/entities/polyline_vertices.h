/*
 * Lets callers of the interface handle a polyline's vertices one by one or as a list. A
 * VertexValue is a loose copy that affects no polyline until it is handed back, whereas a
 * VertexList passes its insertions straight to the polyline it holds.
 */
#pragma once

#include <utility>

#include "host/entities/polyline.h"

namespace zynhost {

class VertexValue final : public Component<IKwPolylineVertex> {
 public:
  explicit VertexValue(const Polyline::Vertex& value = {}) : value_(value) {}

  const Polyline::Vertex& value() const { return value_; }

  HRESULT setPoint(double x, double y, double) override { return answer({x, y}, &value_.point); }
  HRESULT getBulge(double* out) override { return answer(value_.bulge, out); }
  HRESULT setBulge(double bulge) override { return answer(bulge, &value_.bulge); }
  HRESULT getStartWidth(double* out) override { return answer(value_.startWidth, out); }
  HRESULT setStartWidth(double width) override { return answer(width, &value_.startWidth); }
  HRESULT getEndWidth(double* out) override { return answer(value_.endWidth, out); }
  HRESULT setEndWidth(double width) override { return answer(width, &value_.endWidth); }

 private:
  Polyline::Vertex value_;
};

/// A view of a polyline's vertices, so that appending through it copies none of them. A new list has a polyline of its
/// own. A position is an index plus one.
class VertexList final : public Component<IKwPolylineVertexList> {
 public:
  explicit VertexList(Ref<Polyline> polyline = make<Polyline>()) : polyline_(std::move(polyline)) {}

  const Polyline& polyline() const { return *polyline_; }

  // Position 0 means the end, so an empty list starts there.
  HRESULT getFirst(KwPosition* out) override { return answer(polyline_->vertices().empty() ? 0 : 1, out); }
  HRESULT getNext(KwPosition* position, IKwPolylineVertex** out) override {
    // The old position is kept, because it is moved on before the vertex is fetched. With two
    // vertices, 1 yields the first and becomes 2, then 2 yields the second and becomes 0.
    const KwPosition at = *position;
    *position = at != 0 && at < polyline_->vertices().size() ? at + 1 : 0;
    // At position 0 the subtraction wraps to a huge index, which getVertex refuses.
    return polyline_->getVertex(at - 1, out);
  }
  // Positions held by a caller are not adjusted: after this, position 2 names the vertex that was
  // at 1.
  HRESULT addHead(IKwPolylineVertex* vertex, int) override { return polyline_->insertVertex(0, vertex); }
  HRESULT addTail(IKwPolylineVertex* vertex, int) override {
    return polyline_->insertVertex(polyline_->vertices().size(), vertex);
  }

 private:
  Ref<Polyline> polyline_;
};

}  // namespace zynhost
