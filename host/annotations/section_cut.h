/*
 * Holds the corners, labels, arrow tips and view side of a section cut, which the interface edits
 * one by one or as whole lists. The drawing is derived from them in trace(), and points() hands
 * out the places that move with the symbol.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/annotations/symbol.h"
#include "host/tables/symbol_styles.h"

namespace zynhost {

// The corners and the labels are separate lists: replacing the corners leaves the labels where
// they are.
class SectionCut final : public Symbol<IKwDbDimCuts, CutsStyle> {
 public:
  void fields(Archive& archive) override;

  HRESULT getCutsPoints(IKwGePointList** out) override { return answer(corners_, out); }
  HRESULT setCutsPoints(IKwGePointList* points) override { return change(corners_, valueOf(points)); }
  HRESULT addPoint(IKwGePoint3d* point) override;
  HRESULT getPointAt(unsigned index, IKwGePoint3d** out) override;
  HRESULT addText(IKwGePoint3d* point, BSTR text) override;
  HRESULT getTextAt(unsigned index, IKwGePoint3d** point, BSTR* text) override;
  HRESULT getArrowDir(std::int16_t* out) override { return answer(view_, out); }
  // The code is not checked. Apart from the codes for no arrows and for a view to the right, a
  // value is drawn as a view to the left.
  HRESULT setArrowDir(std::int16_t code) override { return change(view_, code); }
  // Answers the origin while the tip is unset, which is not where the arrow is drawn.
  HRESULT getStartArrowPoint(IKwGePoint3d** out) override { return answer(firstTip_.value_or(geo::Vec3{}), out); }
  HRESULT setStartArrowPoint(IKwGePoint3d* point) override { return change(firstTip_, valueOf(point)); }
  HRESULT getEndArrowPoint(IKwGePoint3d** out) override { return answer(lastTip_.value_or(geo::Vec3{}), out); }
  HRESULT setEndArrowPoint(IKwGePoint3d* point) override { return change(lastTip_, valueOf(point)); }
  HRESULT getType(std::int32_t* out) override { return answer(type_, out); }
  HRESULT setType(std::int32_t code) override { return change(type_, code); }
  HRESULT getRotateAngle(double* out) override { return answer(labelAngle_, out); }
  HRESULT setRotateAngle(double angle) override { return change(labelAngle_, angle); }

 protected:
  std::vector<geo::Vec3*> points() override;
  // Has to swap the view side in a mirror, since that side is stored relative to the run of the
  // cut and not as a point.
  void followPoints(const geo::Affine& map) override;
  void trace(Strokes& strokes) const override;

 private:
  /// At an end of the cut, which runs `along` there.
  void traceArrow(Strokes& strokes, geo::Vec2 end, geo::Vec2 along, const std::optional<geo::Vec3>& tip) const;

  std::vector<geo::Vec3> corners_;
  /// Each with its centre.
  std::vector<std::pair<geo::Vec3, std::wstring>> labels_;
  // While a tip is empty, its arrow is two text heights long and square to the cut. Once set, the
  // tip alone decides where the arrow points, and view_ only whether there is one.
  std::optional<geo::Vec3> firstTip_;
  std::optional<geo::Vec3> lastTip_;
  std::int16_t view_ = zyn::symbol::kViewToLeft;
  std::int32_t type_ = 0;
  // Shared by the labels, which have no angles of their own.
  double labelAngle_ = 0;
};

}  // namespace zynhost
