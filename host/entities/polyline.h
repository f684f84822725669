/*
 * A level polyline entity whose stored vertices are separate from the geometric curve made out of
 * them. Geometry questions go through shape() or chain(), which build the curve on demand, while
 * the interface's getters and setters work on the stored fields. Bounds come from the graphics
 * rather than the curve, so that a constant width counts too.
 */
#pragma once

#include <cstddef>
#include <vector>

#include <platform/interfaces/polyline.h>

#include "host/entities/curve.h"
#include "host/geometry/polyline.h"

namespace zynhost {

/// It lies level, at a height that only a transformation changes.
class Polyline final : public Implements<Curve, IKwDbPolyline> {
 public:
  using Vertex = geo::Polyline::Vertex;

  void fields(Archive& archive) override;

  const std::vector<Vertex>& vertices() const { return vertices_; }
  /// The index is at most the number of vertices.
  HRESULT insertVertex(std::size_t index, IKwPolylineVertex* vertex);

  geo::CurvePtr shape() const override;
  bool setShape(const geo::Curve& shape, double height) override;
  double heightAt(double) const override { return height_; }
  /// With the widths.
  geo::Box bounds() const override { return graphics().bounds(); }
  bool transform(const Transform& map) override;
  /// A line or an arc for each segment.
  std::vector<Ref<Entity>> pieces() const override;

  HRESULT getClosedFlag(VARIANT_BOOL* out) override { return answer(closed_, out); }

  HRESULT getVertexCount(unsigned* out) override { return answer(static_cast<unsigned>(vertices_.size()), out); }
  // Shares reset, keeping the vertices that fit within the new count.
  HRESULT setVertexCount(unsigned count) override { return reset(VARIANT_TRUE, count); }
  HRESULT reset(VARIANT_BOOL keepVertices, unsigned count) override;
  HRESULT getVertexPoint(unsigned index, IKwGePoint3d** out) override;
  HRESULT setVertexPoint(unsigned index, IKwGePoint3d* point) override;
  HRESULT getVertex(unsigned index, IKwPolylineVertex** out) override;
  HRESULT setVertex(unsigned index, IKwPolylineVertex* vertex) override;
  HRESULT getVertexList(IKwPolylineVertexList** out) override;
  HRESULT setVertexList(IKwPolylineVertexList* list) override;
  // Only the flag changes; no vertex is added to close the gap.
  HRESULT setClosed(VARIANT_BOOL closed) override { return change(closed_, closed); }
  HRESULT hasBulges(VARIANT_BOOL* out) override;
  HRESULT hasWidth(VARIANT_BOOL* out) override;
  HRESULT getConstantWidth(double* out) override { return answer(constantWidth_, out); }
  HRESULT setConstantWidth(double width) override { return change(constantWidth_, width); }
  HRESULT getSegment(unsigned number, IKwDbCurve** out) override;

 protected:
  void describe(gfx::DisplayList& list, const Nesting&) const override;
  void markStale() override;

 private:
  // The reference points into the cached curve, so it must not be held across an edit that makes
  // the curve stale.
  const geo::Polyline& chain() const { return *shape()->as<geo::Polyline>(); }

  // Their points are flat; height_ supplies the z of them all.
  std::vector<Vertex> vertices_;
  double height_ = 0;
  /// Unless it is 0, it is drawn in place of the vertices' widths.
  double constantWidth_ = 0;
  bool closed_ = false;
  // Null until shape() builds it, which happens in a const method and so needs mutable.
  mutable geo::CurvePtr shape_;
};

}  // namespace zynhost
