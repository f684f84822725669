/*
 * Implements one class that serves both as dimension style and as roughness style. The name of its
 * kind decides which: it picks the home table and whether the roughness interface is answered.
 * Access to the variables is generated from the lists by two macros. A getter ends in the read
 * function of its form, a setter in `setVariable`, which chooses by the kept type.
 */
#include "host/tables/dim_style.h"

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "host/tables/number_format.h"
#include "host/tables/style_color.h"

namespace zynhost {
namespace {

// `homeTable` compares the kind's name with this, so `makeRoughStyle` has to wrap under the same
// text.
constexpr std::string_view kRoughStyleKind = "ZynDbRoughStyleTableRecord";

// How each form of variable is handed out.

HRESULT readInteger(std::int16_t number, std::int16_t* out) { return answer(number, out); }
HRESULT readCharacter(std::uint16_t character, std::uint16_t* out) { return answer(character, out); }
HRESULT readReal(double number, double* out) { return answer(number, out); }
HRESULT readFactor(double factor, double* out) { return answer(factor, out); }
HRESULT readSwitch(bool on, VARIANT_BOOL* out) { return answer(on, out); }
HRESULT readStrictSwitch(bool on, VARIANT_BOOL* out) { return answer(on, out); }
// Gives 1 for true, unlike the other switches, whose `VARIANT_BOOL` true is -1.
HRESULT readNumericSwitch(bool on, std::int16_t* out) { return answer(on ? 1 : 0, out); }
HRESULT readColor(DimColor color, IKwColor** out) { return handOut(colorOfEntityWord(color.word), out); }
HRESULT readLettering(const Link<TextStyle>& style, IKwDbTextStyleTableRecord** out) { return handOut(style, out); }
HRESULT readZeros(ZeroSuppression zeros, KwZeroSuppression* out) {
  return answer({toVariantBool(zeros.leading), toVariantBool(zeros.trailing)}, out);
}

}  // namespace

Ref<DimStyle> DimStyle::makeRoughStyle() {
  Ref<DimStyle> style = make<DimStyle>();
  style->wrapAs(kRoughStyleKind);
  return style;
}

void DimStyle::fields(Archive& archive) {
  Style::fields(archive);
  archive(variables_, linetypes_);
}

TableId DimStyle::homeTable() const {
  return kindAt(kind()).name == kRoughStyleKind ? TableId::kRoughStyles : TableId::kDimStyles;
}

HRESULT DimStyle::QueryInterface(const GUID& iid, void** out) {
  // The class implements the roughness interface for every instance, so a dimension style has to
  // refuse it before the base sees the id.
  const bool isWithheld = iid == IKwDbRoughStyleTableRecord::kIid && homeTable() != TableId::kRoughStyles;
  if (!isWithheld) return Implements::QueryInterface(iid, out);
  *out = nullptr;
  return E_NOINTERFACE;
}

SymbolLook DimStyle::look() const {
  return {variables_.dimtxsty.get(), variables_.dimtxt, variables_.dimasz, variables_.dimgap};
}

Ref<DimStyle> DimStyle::holding(DimVariables variables) {
  Ref<DimStyle> style = make<DimStyle>();
  style->variables_ = std::move(variables);
  return style;
}

HRESULT DimStyle::formatFactor(double number, BSTR* out) {
  // The qualifier is needed: inside the class the plain name finds this method, not the free
  // function.
  return answer(zynhost::formatFactor(number, variables_), out);
}

HRESULT DimStyle::formatNumber(double number, BSTR* out) {
  return answer(zynhost::formatNumber(number, variables_), out);
}

// Chooses by kept type, not by form, so forms kept alike share a branch. A text style is relinked,
// a null colour is refused, and for zeros anything but `VARIANT_FALSE` counts as true.
template <class Kept, class Given>
HRESULT DimStyle::setVariable(Kept& variable, Given value) {
  if constexpr (std::is_same_v<Kept, kept_form::Lettering>) {
    return relink(variable, value);
  } else if constexpr (std::is_same_v<Kept, kept_form::Color>) {
    return value ? change(variable, {entityWordOf(value)}) : E_INVALIDARG;
  } else if constexpr (std::is_same_v<Kept, kept_form::Zeros>) {
    return change(variable, {value.leading != VARIANT_FALSE, value.trailing != VARIANT_FALSE});
  } else {
    return change(variable, value);
  }
}

// A row's first name is both the method and the member of `variables_`. Its form completes the
// function's name, so `Zeros` leads to `readZeros`.
#define ZYN_READ_OPERATION(getter, setter, Form, id) \
  HRESULT DimStyle::getter(zyn::dim_form::Form* out) { return read##Form(variables_.getter, out); }
#define ZYN_WRITE_OPERATION(getter, setter, Form, id) \
  HRESULT DimStyle::setter(zyn::dim_form::Form value) { return setVariable(variables_.getter, value); }
ZYN_DIM_VARIABLES(ZYN_READ_OPERATION)
ZYN_SETTABLE_DIM_VARIABLES(ZYN_WRITE_OPERATION)

}  // namespace zynhost
