/*
 * Reads and writes the variables of a dimension style through small form types, whose static read
 * and write convert between the caller's type and the host's. The two macros at the end are
 * expanded over the variable lists, giving a getter or setter that picks its form by name. A newly
 * created record takes its first linetypes and text style from the working drawing.
 */
#include <cstdint>

#include <platform/interfaces/collections.h>
#include <platform/interfaces/database.h>
#include <platform/interfaces/dim_style.h>
#include <platform/interfaces/text_style.h>
#include <zyndb/dim_style_table.h>

#include "src/core/host.h"
#include "src/tables/style_color.h"
#include "src/tables/style_table.h"

ZYN_DEFINE_STYLE_TABLE(ZynDbDimStyleTable, Attach::kNo)
ZYN_DEFINE_STYLE_RECORD(ZynDbDimStyleTableRecord, "5CCBF74A-358C-4FD1-B99A-7185DD522D7D"_guid)
template class ZynDbTableOf<ZynDbDimStyleTableRecord>;

namespace {

using Plenk::ErrorStatus;
using Style = Access<IKwDbDimStyleTableRecord>;

void initDimStyleDefaults(IKwZynObject* implementation) {
  const auto style = query<IKwDbDimStyleTableRecord>(implementation);
  const auto drawing = workingDatabaseImpl();
  if (!style || !drawing) return;

  // Without a linetype table only the three linetypes are skipped; the text style is still set.
  if (const auto linetypes = query<IKwDbLinetypeTable>(fetch(drawing, &IKwDatabase::linetypeTable))) {
    Ref<IKwDbLinetypeTableRecord> byLayer;
    linetypes->getRecordByName(L"ByLayer", byLayer.put());
    style->setFirstLinetype(byLayer.get());
    style->setSecondLinetype(byLayer.get());
    style->setThirdLinetype(byLayer.get());
  }
  style->setDimtxsty(fetch(drawing, &IKwDatabase::textstyle).get());
}

// How each form of variable is read from the host and written to it.

template <class Crossing, int kPreset = 0>
struct Number {
  // kPreset is the fallback for a value that cannot be read: 0 for most numbers, but 1 for Factor,
  // so that multiplying by it changes nothing.
  static Crossing read(const Style& style, auto getter) { return style.value(getter, kPreset); }
  static ErrorStatus write(const Style& style, auto setter, auto value) {
    return style.call(setter, static_cast<Crossing>(value));
  }
};

using Integer = Number<std::int16_t>;
using Character = Number<std::uint16_t>;
using Real = Number<double>;
using Factor = Number<double, 1>;

struct Switch {
  // Anything but VARIANT_FALSE counts as on, so a host value of 1 reads as true although
  // VARIANT_TRUE is -1. The fallback is on as well.
  static bool read(const Style& style, auto getter) { return style.value(getter, VARIANT_TRUE) != VARIANT_FALSE; }
  static ErrorStatus write(const Style& style, auto setter, bool on) { return style.setFlag(setter, on); }
};

// With no write member, this form cannot stand in the list of settable variables.
struct StrictSwitch {
  static bool read(const Style& style, auto getter) { return style.flag(getter); }
};

struct NumericSwitch : Integer {
  // Only exactly 1 is on, so 2 reads as false. Writing is inherited from Integer and stores a bool
  // as 0 or 1.
  static bool read(const Style& style, auto getter) { return style.value(getter) == 1; }
};

struct Zeros {
  static int read(const Style& style, auto getter) {
    // Without this exit an unreadable style could be reported as one that drops trailing zeros.
    if (!style) return 0;
    const KwZeroSuppression zeros = style.value(getter);
    if (zeros.leading != VARIANT_TRUE) return ZynDb::DimForm::kDropTrailingZeros;
    return zeros.trailing == VARIANT_TRUE ? ZynDb::DimForm::kDropAllZeros : ZynDb::DimForm::kDropLeadingZero;
  }
  static ErrorStatus write(const Style& style, auto setter, int code) {
    // Three codes map to two flags. kDropLeadingZero writes leading true and trailing false;
    // kDropAllZeros writes true and true; any other code writes false and true, which reads back
    // as kDropTrailingZeros.
    const bool leadingOnly = code == ZynDb::DimForm::kDropLeadingZero;
    const bool leading = leadingOnly || code == ZynDb::DimForm::kDropAllZeros;
    return style.call(setter, KwZeroSuppression{toVariantBool(leading), toVariantBool(!leadingOnly)});
  }
};

struct Color {
  static ZynCmColor read(const Style& style, auto getter) { return colorOf(style.object(getter)); }
  static ErrorStatus write(const Style& style, auto setter, const ZynCmColor& color) {
    return style.setObject(setter, makeColorObject(color));
  }
};

struct Lettering {
  static ZynDbObjectId read(const Style& style, auto getter) { return style.id(getter); }
  static ErrorStatus write(const Style& style, auto setter, ZynDbObjectId textStyle) {
    return style.setId(setter, textStyle, Plenk::kNotAvailable);
  }
};

}  // namespace

ZynDbDimStyleTableRecord::ZynDbDimStyleTableRecord(IKwZynObject* implementation) {
  if (bindOrCreate(implementation, ClassIndex::kDimStyleRecord, Attach::kNo)) {
    initDimStyleDefaults(this->implementation());
  }
}

#define ZYN_DEFINE_GETTER(getter, setter, Form, id)                   \
  ZynDb::DimForm::Form ZynDbDimStyleTableRecord::getter() const {     \
    return Form::read(reading<Interface>(*this), &Interface::getter); \
  }
#define ZYN_DEFINE_SETTER(getter, setter, Form, id)                                                    \
  ErrorStatus ZynDbDimStyleTableRecord::setter(ZynDb::DimForm::Argument<ZynDb::DimForm::Form> value) { \
    return Form::write(writing<Interface>(*this), &Interface::setter, value);                          \
  }
ZYN_DIM_VARIABLES(ZYN_DEFINE_GETTER)
ZYN_SETTABLE_DIM_VARIABLES(ZYN_DEFINE_SETTER)
