#pragma once

#include <cstdint>

#include <platform/interfaces/dim_variables.h>
#include <platform/interfaces/tables.h>

struct IKwColor;
struct IKwDbTextStyleTableRecord;

/// Which zeros a number loses: the one before its separator, and those at the end of its decimals.
struct KwZeroSuppression {
  VARIANT_BOOL leading = VARIANT_FALSE;
  VARIANT_BOOL trailing = VARIANT_FALSE;
};

/// The type in which each form of dimension variable crosses to the host.
namespace zyn::dim_form {

using Integer = std::int16_t;
using Character = std::uint16_t;
using Real = double;
using Factor = double;
using Switch = VARIANT_BOOL;
using StrictSwitch = VARIANT_BOOL;
/// 1 for on.
using NumericSwitch = std::int16_t;
using Zeros = KwZeroSuppression;
/// Holds the word of a `ZynCmColor`, with blue in the low byte.
using Color = IKwColor*;
using Lettering = IKwDbTextStyleTableRecord*;

}  // namespace zyn::dim_form

struct IKwDbDimStyleTableRecord : virtual IKwDbRecord {
  static constexpr GUID kIid = "0E990CE9-BC53-465E-B044-E44A05082E9A"_guid;

#define ZYN_READ_OPERATION(getter, setter, Form, id) virtual HRESULT getter(zyn::dim_form::Form* out) = 0;
#define ZYN_WRITE_OPERATION(getter, setter, Form, id) virtual HRESULT setter(zyn::dim_form::Form value) = 0;
  ZYN_DIM_VARIABLES(ZYN_READ_OPERATION)
  ZYN_SETTABLE_DIM_VARIABLES(ZYN_WRITE_OPERATION)
#undef ZYN_READ_OPERATION
#undef ZYN_WRITE_OPERATION

  /// Whether the text stands in a frame.
  virtual HRESULT textFrame(VARIANT_BOOL* out) = 0;
  /// The linetypes of the dimension line and of the two extension lines.
  virtual HRESULT setFirstLinetype(IKwDbLinetypeTableRecord* linetype) = 0;
  virtual HRESULT setSecondLinetype(IKwDbLinetypeTableRecord* linetype) = 0;
  virtual HRESULT setThirdLinetype(IKwDbLinetypeTableRecord* linetype) = 0;
  /// A length as the style shows it.
  virtual HRESULT formatNumber(double number, BSTR* out) = 0;
  /// The same for a number that is no length, which is neither scaled nor rounded to a step.
  virtual HRESULT formatFactor(double number, BSTR* out) = 0;
};
