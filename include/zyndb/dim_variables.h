#pragma once

#include <type_traits>

#include <platform/interfaces/dim_variables.h>
#include <zyndb/color.h>
#include <zyndb/object_id.h>

/// The type of each form of dimension variable. platform/interfaces/dim_variables.h lists the variables with their
/// forms and meanings; each has a getter and a setter such as
///
///     double dimasz() const;
///     Plenk::ErrorStatus setDimasz(double value);
namespace ZynDb::DimForm {

/// A style keeps 16 bits of these two: 65535 comes back as the integer -1.
using Integer = int;
using Character = wchar_t;
using Real = double;
using Factor = double;
using Switch = bool;
using StrictSwitch = bool;
using NumericSwitch = bool;
/// One of the three codes below. Any other, 0 too, is taken as `kDropTrailingZeros`.
using Zeros = int;
using Color = ZynCmColor;
/// The id of a text style.
using Lettering = ZynDbObjectId;

inline constexpr Zeros kDropLeadingZero = 4;
inline constexpr Zeros kDropTrailingZeros = 8;
inline constexpr Zeros kDropAllZeros = kDropLeadingZero | kDropTrailingZeros;

/// What a setter takes.
template <class Value>
using Argument = std::conditional_t<std::is_same_v<Value, Color>, const Color&, Value>;

}  // namespace ZynDb::DimForm

// Rows for `ZYN_DIM_VARIABLES` and `ZYN_SETTABLE_DIM_VARIABLES`, in a class that has the variables.
#define ZYN_DECLARE_DIM_GETTER(getter, setter, Form, id) virtual ZynDb::DimForm::Form getter() const;
#define ZYN_DECLARE_DIM_SETTER(getter, setter, Form, id) \
  virtual Plenk::ErrorStatus setter(ZynDb::DimForm::Argument<ZynDb::DimForm::Form> value);
