#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/annotations/symbol.h"
#include "host/tables/symbol_styles.h"

namespace zynhost {

class Datum final : public SurfaceSymbol<IKwDbDimDatum, DatumStyle> {
 public:
  void fields(Archive& archive) override;

  HRESULT getDatumName(BSTR* out) override { return answer(name_, out); }
  HRESULT setDatumName(BSTR text) override { return change(name_, text); }
  HRESULT getBasePoint(IKwRefPoint** out) override { return answer(base_.value_or(geo::Vec3{}), out); }
  HRESULT setBasePoint(IKwRefPoint* point) override { return change(base_, valueOf(point)); }
  HRESULT getLocPoint(IKwGePoint3d** out) override { return answer(location_.value_or(geo::Vec3{}), out); }
  HRESULT setLocPoint(IKwGePoint3d* point) override { return change(location_, valueOf(point)); }
  HRESULT getSymbolAngle(double* out) override { return answer(angle_, out); }
  HRESULT setSymbolAngle(double angle) override { return change(angle_, angle); }
  HRESULT getDatumAim(std::int32_t* out) override { return answer(aim_, out); }
  HRESULT setDatumAim(std::int32_t code) override { return change(aim_, code); }
  HRESULT getDatumMode(std::int32_t* out) override { return answer(mode_, out); }
  HRESULT setDatumMode(std::int32_t code) override { return change(mode_, code); }
  HRESULT getOverride(DatumOverride id, VARIANT* out) override;
  HRESULT setOverride(DatumOverride id, VARIANT value) override;

 protected:
  std::vector<geo::Vec3*> points() override;
  void trace(Strokes& strokes) const override;

 private:
  /// Null for an id that names nothing.
  std::optional<std::int16_t>* overrideOf(DatumOverride id);
  /// From the surface to the frame, or to its centre if that is the location point.
  std::vector<geo::Vec2> stem(double textHeight) const;
  /// Answers the point from which the stem shows.
  geo::Vec2 traceFoot(Strokes& strokes, geo::Vec2 base, geo::Vec2 towards) const;
  /// Answers the point at which the stem meets the frame.
  geo::Vec2 traceFrame(Strokes& strokes, geo::Vec2 from, geo::Vec2 end) const;

  std::wstring name_;
  std::optional<geo::Vec3> base_;
  std::optional<geo::Vec3> location_;
  std::optional<std::int16_t> frame_;
  std::optional<std::int16_t> foot_;
  std::int32_t aim_ = 0;
  std::int32_t mode_ = 0;
};

}  // namespace zynhost
