// A dimension's style, and the variables that it overrides.

#include <cstdint>
#include <type_traits>

#include <platform/interfaces/basic_dimensions.h>
#include <platform/interfaces/dim_style.h>
#include <platform/interfaces/text_style.h>
#include <zyndb/dim_style_table.h>
#include <zyndb/dimension.h>

#include "src/core/access.h"
#include "src/tables/style_color.h"

namespace {

using Interface = IKwDbDimension;
using Style = IKwDbDimStyleTableRecord;

template <class Value>
Value effectiveValue(const ZynDbDimension& dimension, Value (ZynDbDimStyleTableRecord::*getter)() const) {
  const auto effective = reading<Interface>(dimension).object(&Interface::effectiveDimStyle);
  const auto* record = wrapperOf<ZynDbDimStyleTableRecord>(effective);
  return record ? (record->*getter)() : Value();
}

Variant variantOf(int number) { return Variant::ofInt32(number); }
Variant variantOf(double number) { return Variant::ofReal(number); }
Variant variantOf(bool on) { return Variant::ofBool(on); }
Variant variantOf(const ZynCmColor& color) { return Variant::ofUnknown(makeColorObject(color).get()); }
Variant variantOf(ZynDbObjectId style) { return Variant::ofDispatch(objectAs<IKwDbTextStyleTableRecord>(style).get()); }

template <class Value>
Plenk::ErrorStatus setOverride(ZynDbDimension& wrapper, std::int32_t variable, const Value& value) {
  const auto dimension = writing<Interface>(wrapper);
  if (!dimension) return dimension.failure();
  if (variable == zyn::dim_override::kNoOverride) return Plenk::kNotImplemented;
  dimension->setDimVarOverride(variable, variantOf(value).get());
  if constexpr (std::is_same_v<Value, ZynCmColor>) wrapper.recomputeDimBlock();
  return Plenk::kOk;
}

Plenk::ErrorStatus replaceStyleData(const Access<Interface>& dimension, const Ref<Style>& source) {
  const auto style = dimension.object(&Interface::dimensionStyle);
  return dimension.call(&Interface::replaceDimStyleData, style.get(), source.get());
}

}  // namespace

ZynDbObjectId ZynDbDimension::dimensionStyle() const {
  return reading<Interface>(*this).id(&Interface::dimensionStyle);
}

Plenk::ErrorStatus ZynDbDimension::setDimensionStyle(ZynDbObjectId style) {
  return writing<Interface>(*this).call(&Interface::setDimensionStyle, objectAs<Style>(style).get());
}

Plenk::ErrorStatus ZynDbDimension::getDimstyleData(ZynDbDimStyleTableRecord*& record) const {
  const ZynObject* style = wrapperOf(reading<Interface>(*this).object(&Interface::dimensionStyle));
  if (!style) return Plenk::kNotAvailable;
  if (!record) record = new ZynDbDimStyleTableRecord;
  return record->copyFrom(style);
}

Plenk::ErrorStatus ZynDbDimension::setDimstyleData(ZynDbDimStyleTableRecord* record) {
  const auto dimension = writing<Interface>(*this);
  return dimension && !record ? Plenk::kInvalidInput : replaceStyleData(dimension, implementationAs<Style>(record));
}

Plenk::ErrorStatus ZynDbDimension::setDimstyleData(ZynDbObjectId record) {
  return replaceStyleData(writing<Interface>(*this), objectAs<Style>(record));
}

bool ZynDbDimension::txtFrame() {
  const auto linear = writing<IKwDbLinearDimension>(*this);
  const auto effective = linear.object(&Interface::effectiveDimStyle);
  return linear && fetchValue(effective, &Style::textFrame, VARIANT_TRUE) == VARIANT_TRUE;
}

Plenk::ErrorStatus ZynDbDimension::setTxtFrame(bool on) {
  return writing<IKwDbLinearDimension>(*this).call(&Interface::setDimVarOverride, zyn::dim_override::kTextFrame,
                                                   Variant::ofInt16(toVariantBool(on)).get());
}

#define ZYN_DEFINE_GETTER(getter, setter, Form, id)                  \
  ZynDb::DimForm::Form ZynDbDimension::getter() const {              \
    return effectiveValue(*this, &ZynDbDimStyleTableRecord::getter); \
  }
#define ZYN_DEFINE_SETTER(getter, setter, Form, id)                                                 \
  Plenk::ErrorStatus ZynDbDimension::setter(ZynDb::DimForm::Argument<ZynDb::DimForm::Form> value) { \
    return setOverride(*this, zyn::dim_override::getter, value);                                    \
  }
ZYN_DIM_VARIABLES(ZYN_DEFINE_GETTER)
ZYN_SETTABLE_DIM_VARIABLES(ZYN_DEFINE_SETTER)
