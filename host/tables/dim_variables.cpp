/*
 * Keeps the values of a dimension style and the overrides of a single dimension. An override
 * arrives as a variant, is reduced to an integer or a real, is tried on scratch variables and only
 * then kept under its id. `appliedTo` later replays the kept numbers over a copy of a style's
 * values. The text style goes its own way, being a link and no number.
 */
#include "host/tables/dim_variables.h"

#include <optional>
#include <type_traits>

#include <platform/interfaces/values.h>

#include "host/tables/style_color.h"

namespace zynhost {
namespace {

using Number = std::variant<std::int32_t, double>;

std::optional<Number> numberIn(const VARIANT& value) {
  switch (value.vt) {
    case VT_I2:
      return value.iVal;
    case VT_I4:
      return value.lVal;
    case VT_BOOL:
      return value.boolVal;
    case VT_R8:
      return value.dblVal;
    case VT_UNKNOWN:
      if (const auto color = query<IKwColor>(value.punkVal))
        return static_cast<std::int32_t>(entityWordOf(color.get()));
      // An object that is no colour ends as no number.
      [[fallthrough]];
    default:
      return std::nullopt;
  }
}

/// False when the number is not of the variable's kind.
template <class Variable>
bool assign(Variable& variable, const Number& number) {
  // Integers and reals are not converted into each other: for `dimtxt`, a `VT_R8` of 2.0 fits and
  // a `VT_I4` of 2 does not.
  const auto* value = std::get_if<std::conditional_t<std::is_same_v<Variable, double>, double, std::int32_t>>(&number);
  if (!value) return false;
  if constexpr (std::is_arithmetic_v<Variable>) {
    // A `VT_BOOL` true comes in as -1 and turns a switch on, as any number but 0 does.
    variable = static_cast<Variable>(*value);
  } else if constexpr (std::is_same_v<Variable, DimColor>) {
    variable.word = static_cast<std::uint32_t>(*value);
  } else {
    return false;
  }
  return true;
}

bool assignById(DimVariables& variables, std::int32_t wanted, const Number& number) {
  // Comes before the comparisons, so that the id for "no override" can match no variable.
  if (wanted == zyn::dim_override::kNoOverride) return false;
#define ZYN_ASSIGN(getter, setter, Form, id) \
  if (wanted == zyn::dim_override::getter) return assign(variables.getter, number);
  ZYN_DIM_VARIABLES(ZYN_ASSIGN)
#undef ZYN_ASSIGN
  return wanted == zyn::dim_override::kTextFrame && assign(variables.textFrame, number);
}

}  // namespace

DimVariables DimVariables::metric() {
  constexpr std::int16_t kDecimalFormat = 2;
  constexpr std::int16_t kAboveTheLine = 1;

  DimVariables metric;
  metric.dimaltd = metric.dimadec = 2;
  metric.dimtdec = metric.dimalttd = 3;
  metric.dimlunit = metric.dimaltu = kDecimalFormat;
  metric.dimdsep = L'.';
  metric.dimlfac = metric.dimscale = 1;
  metric.dimtxt = metric.dimasz = kDefaultTextHeight;
  metric.dimtfac = 0.7;
  metric.dimexe = 2;
  metric.dimgap = 1;
  metric.dimtad = kAboveTheLine;
  metric.dimtofl = true;
  return metric;
}

void DimVariables::fields(Archive& archive) {
// The order of the list is the order in the archive, so moving a row changes what is stored.
#define ZYN_TRANSFER(getter, setter, Form, id) archive(getter);
  ZYN_DIM_VARIABLES(ZYN_TRANSFER)
#undef ZYN_TRANSFER
  archive(textFrame);
}

bool DimOverrides::set(std::int32_t id, const VARIANT& value) {
  if (id == zyn::dim_override::dimtxsty) {
    if (value.vt != VT_DISPATCH) return false;
    textStyle = {as<TextStyle>(value.punkVal)};
    return true;
  }
  const std::optional<Number> number = numberIn(value);
  // The trial tests id and type on a throwaway set, so a refused value leaves the earlier override
  // in place.
  if (DimVariables trial; !number || !assignById(trial, id, *number)) return false;
  // Keeps at most one number for an id.
  std::erase_if(numbers_, [&](const auto& earlier) { return earlier.first == id; });
  numbers_.emplace_back(id, *number);
  return true;
}

DimVariables DimOverrides::appliedTo(DimVariables variables) const {
  // An entry that fits no variable changes nothing.
  for (const auto& [id, number] : numbers_) assignById(variables, id, number);
  if (textStyle) variables.dimtxsty = textStyle;
  return variables;
}

}  // namespace zynhost
