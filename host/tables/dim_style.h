#pragma once

#include <array>

#include <platform/interfaces/dim_style.h>
#include <platform/interfaces/symbol_styles.h>

#include "host/tables/dim_variables.h"
#include "host/tables/linetype.h"
#include "host/tables/style.h"

namespace zynhost {

/// A dimension style or a roughness style. Its wrapper class tells which, and so which table it belongs in.
class DimStyle final : public Implements<Style, IKwDbDimStyleTableRecord, IKwDbRoughStyleTableRecord> {
 public:
  static Ref<DimStyle> makeRoughStyle();
  /// A nameless style in no drawing.
  static Ref<DimStyle> holding(DimVariables variables);

  void fields(Archive& archive) override;
  TableId homeTable() const override;
  /// Without the overall scale, `dimscale`.
  SymbolLook look() const override;
  const DimVariables& variables() const { return variables_; }

  /// A roughness style answers both interfaces, since it is named as a dimension style is.
  HRESULT QueryInterface(const GUID& iid, void** out) override;

#define ZYN_READ_OPERATION(getter, setter, Form, id) HRESULT getter(zyn::dim_form::Form* out) override;
#define ZYN_WRITE_OPERATION(getter, setter, Form, id) HRESULT setter(zyn::dim_form::Form value) override;
  ZYN_DIM_VARIABLES(ZYN_READ_OPERATION)
  ZYN_SETTABLE_DIM_VARIABLES(ZYN_WRITE_OPERATION)
#undef ZYN_READ_OPERATION
#undef ZYN_WRITE_OPERATION

  HRESULT textFrame(VARIANT_BOOL* out) override { return answer(variables_.textFrame, out); }
  HRESULT setFirstLinetype(IKwDbLinetypeTableRecord* linetype) override { return relink(linetypes_[0], linetype); }
  HRESULT setSecondLinetype(IKwDbLinetypeTableRecord* linetype) override { return relink(linetypes_[1], linetype); }
  HRESULT setThirdLinetype(IKwDbLinetypeTableRecord* linetype) override { return relink(linetypes_[2], linetype); }
  HRESULT formatNumber(double number, BSTR* out) override;
  HRESULT formatFactor(double number, BSTR* out) override;

  HRESULT getTextStyle(IKwDbTextStyleTableRecord** out) override { return dimtxsty(out); }
  HRESULT getTextHeight(double* out) override { return dimtxt(out); }
  HRESULT getSymbolHeight1(double* out) override { return answer(look().shortLegHeight(), out); }
  HRESULT getSymbolHeight2(double* out) override { return answer(look().longLegHeight(), out); }
  HRESULT getScale(double* out) override { return dimscale(out); }

 protected:
  Link<TextStyle>& textStyle() override { return variables_.dimtxsty; }

 private:
  template <class Kept, class Given>
  HRESULT setVariable(Kept& variable, Given value);

  DimVariables variables_ = DimVariables::metric();
  std::array<Link<Linetype>, 3> linetypes_;
};

}  // namespace zynhost
