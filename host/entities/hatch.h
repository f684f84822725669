#pragma once

#include <cstdint>
#include <string>

#include "host/entities/area.h"
#include "host/graphics/hatch.h"

namespace zynhost {

/// It keeps the pattern that it has loaded, so that a drawing looks the same wherever it is read.
class Hatch final : public Implements<Area, IKwDbHatch> {
 public:
  void fields(Archive& archive) override;

  /// The pattern moves, turns, mirrors and grows with the loops. An uneven map does not distort it.
  bool transform(const Transform& map) override;

  HRESULT getPatternType(int* out) override { return answer(type_, out); }
  HRESULT setPatternType(int type) override { return change(type_, type); }
  HRESULT getPatternName(BSTR* out) override { return name_.empty() ? S_FALSE : answer(name_, out); }
  HRESULT setPatternName(const wchar_t* name) override;
  HRESULT getPatternDegrees(double* out) override { return answer(degrees_, out); }
  HRESULT setPatternDegrees(double degrees) override { return change(degrees_, degrees); }
  HRESULT getPatternScale(double* out) override { return answer(scale_, out); }
  HRESULT setPatternScale(double scale) override { return change(scale_, scale); }
  HRESULT loadPatternFile(const wchar_t* path) override;
  HRESULT evaluate(std::uint32_t* lineCount) override { return answer(placed().lineCount(), lineCount); }

 protected:
  void describe(gfx::DisplayList& list, const Nesting&) const override;

 private:
  double angle() const { return degrees_ * geo::kPi / 180; }
  gfx::Hatch placed() const;

  std::int32_t type_ = 0;
  std::wstring name_;
  gfx::HatchPattern pattern_;
  double degrees_ = 0;
  double scale_ = 1;
  // Where transformations have taken the pattern's origin, and whether they have mirrored it in its x axis.
  geo::Vec2 origin_;
  bool mirrored_ = false;
};

}  // namespace zynhost
