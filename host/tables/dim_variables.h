#pragma once

#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

#include <platform/component/variant.h>
#include <platform/geometry/color_word.h>
#include <platform/interfaces/dim_variables.h>

#include "host/tables/text_style.h"

namespace zynhost {

/// Which zeros a number loses: the one before its separator, and those at the end of its decimals.
struct ZeroSuppression {
  void fields(Archive& archive) { archive(leading, trailing); }

  bool leading = false;
  bool trailing = true;
};

struct DimColor {
  void fields(Archive& archive) { archive(word); }

  /// As an entity's colour word, with red in the low byte. "By block" is the dimension's own colour.
  std::uint32_t word = zyn::kColorByBlock;
};

/// The type in which the host keeps each form of dimension variable.
namespace kept_form {

using Integer = std::int16_t;
using Character = std::uint16_t;
using Real = double;
using Factor = double;
using Switch = bool;
using StrictSwitch = bool;
using NumericSwitch = bool;
using Zeros = ZeroSuppression;
using Color = DimColor;
using Lettering = Link<TextStyle>;

}  // namespace kept_form

/// The values of a dimension style, under the variables' names. They are as they were given: a number may be negative
/// or not finite, and the text style null.
struct DimVariables {  // NOLINT(clang-analyzer-optin.performance.Padding): the order is the list's
  /// What a new style has.
  static DimVariables metric();

  void fields(Archive& archive);

#define ZYN_DIM_MEMBER(getter, setter, Form, id) kept_form::Form getter{};
  ZYN_DIM_VARIABLES(ZYN_DIM_MEMBER)
#undef ZYN_DIM_MEMBER
  bool textFrame = false;
};

/// The variables that one dimension has set for itself, by the ids of `zyn::dim_override`.
class DimOverrides {
 public:
  void fields(Archive& archive) { archive(numbers_, textStyle); }

  /// Replaces an earlier value. False, with nothing changed, for an id that no variable has or a value of a type that
  /// does not fit it. No text style at all ends that override.
  bool set(std::int32_t id, const VARIANT& value);
  DimVariables appliedTo(DimVariables variables) const;

  /// The holder calls `willChange` before `set`, and has to `relink` this after it: it may be another drawing's.
  Link<TextStyle> textStyle;

 private:
  using Number = std::variant<std::int32_t, double>;

  std::vector<std::pair<std::int32_t, Number>> numbers_;
};

}  // namespace zynhost
