// The elevation mark's life, its paper scale and its value text.

#include <algorithm>
#include <cmath>
#include <string>

#include <platform/geometry/color_word.h>
#include <platform/interfaces/named_data.h>
#include <platform/interfaces/wrapper_data.h>
#include <platform/runtime/host_context.h>
#include <platform/text/numbers.h>
#include <platform/text/unicode.h>
#include <zyndb/elevation.h>

#include "src/core/access.h"
#include "src/core/creation.h"
#include "src/dimensions/text_copies.h"

namespace {

using Keeper = IKwWrapperDataKeeper;

constexpr const wchar_t* kPaperScaleName = L"ElevationPaperScale";
constexpr double kUnitsPerShownUnit = 1000;
constexpr int kMostDecimals = 9;

/// Half away from zero. What is not clearly above zero counts as negative, so that zero itself comes out as -0.
double roundToPrecision(double value, int decimals) {
  constexpr double kLeastPositive = 1e-12;
  constexpr double kHalfTolerance = 1e-8;
  const double steps = std::pow(10.0, decimals);
  double whole = 0;
  double wholeSteps = 0;
  const double rest = std::modf(steps * std::modf(std::abs(value), &whole), &wholeSteps);
  if (rest - 0.5 > -kHalfTolerance) ++wholeSteps;
  return (value < kLeastPositive ? -1 : 1) * (whole + wholeSteps / steps);
}

std::wstring formatElevationValue(double height, int precision) {
  const int decimals = std::clamp(precision, 0, kMostDecimals);
  const double rounded = roundToPrecision(height, decimals);
  std::wstring text = zyn::formatFixed(rounded, decimals);
  if (rounded == 0 && text.starts_with(L'-')) text.replace(0, 1, L"%p");
  return text;
}

}  // namespace

void Real2String(double value, unsigned long precision, char* buffer, unsigned int size) {
  constexpr unsigned long kDecimalsOfSmallestDouble = 1074;
  if (!buffer || size == 0) return;
  const auto decimals = static_cast<int>(std::min(precision, kDecimalsOfSmallestDouble));
  buffer[zyn::toUtf8(zyn::formatFixed(value, decimals)).copy(buffer, size - 1)] = '\0';
}

ZYN_DEFINE_CLASS(ZynDbDimElevation, ZynDbEntity, "22B7B3CC-882F-4C3D-B506-B624AC881099"_guid)

ZynDbDimElevation::Data::Data() {
  TxtColor.setColor(zyn::kColorByBlock);
  SymbolColor.setColor(zyn::kColorByBlock);
}

ZynDbDimElevation::ZynDbDimElevation(IKwZynObject* implementation) {
  if (!bindOrCreate(implementation, ClassIndex::kElevation)) unchecked<Keeper>(*this).call(&Keeper::supplyData, this);
}

ZynDbDimElevation& ZynDbDimElevation::operator=(const ZynDbDimElevation& other) {
  const bool staysWithObject = implementation() == other.implementation();
  unchecked<Keeper>(*this).call(staysWithObject ? &Keeper::dataWillChange : &Keeper::wrapperWillGo, this);
  ZynDbEntity::operator=(other);
  data_ = other.data_;
  return *this;
}

ZynDbDimElevation::~ZynDbDimElevation() { unchecked<Keeper>(*this).call(&Keeper::wrapperWillGo, this); }

ZynDbDimElevation::Data& ZynDbDimElevation::changing() {
  unchecked<Keeper>(*this).call(&Keeper::dataWillChange, this);
  return data_;
}

ZynObject* ZynDbDimElevation::clone() const {
  ZynObject* copy = ZynDbEntity::clone();
  if (copy) copy->copyFrom(this);
  return copy;
}

Plenk::ErrorStatus ZynDbDimElevation::copyFrom(const ZynObject* source) {
  if (!source) return Plenk::kOk;
  const auto* mark = dynamic_cast<const ZynDbDimElevation*>(source);
  if (!mark) return Plenk::kWrongObjectClass;

  Data taken = mark->data_;
  taken.RecordVersion = data_.RecordVersion;
  const double paperScale = mark->GetPaperScale();
  ZynDbEntity::copyFrom(source);
  changing() = taken;
  SetPaperScale(paperScale);
  CalculateValue();
  CalculatePt();
  return Plenk::kOk;
}

double ZynDbDimElevation::GetPaperScale() const {
  if (data_.PaperScaleKnown) return data_.PaperScale;
  Ref<IKwNamedData> item;
  unchecked<IKwDbObject>(*this).call(&IKwDbObject::findNamedData, CKwGlobalData::GetPqAppID(),
                                     Bstr(kPaperScaleName).get(), item.put());
  data_.PaperScale = fetchValue(query<IKwNamedDataValue>(item), &IKwNamedDataValue::getRealValue, data_.PaperScale);
  data_.PaperScaleKnown = true;
  return data_.PaperScale;
}

void ZynDbDimElevation::SetPaperScale(double scale) {
  changing().PaperScale = scale;
  data_.PaperScaleKnown = true;
  const auto item = createNamedPropertyObject();
  const auto value = query<IKwNamedDataValue>(item);
  if (!value) return;
  item->setItemName(Bstr(kPaperScaleName).get());
  value->setRealValue(scale);
  unchecked<IKwDbObject>(*this).call(&IKwDbObject::attachNamedData, CKwGlobalData::GetPqAppID(), item.get());
}

wchar_t* ZynDbDimElevation::GetValue() const { return newTextUnlessEmpty(data_.Value); }

void ZynDbDimElevation::SetValue(const wchar_t* value) {
  if (!data_.Override) changing().Value = orEmpty(value);
}

void ZynDbDimElevation::CalculateValue() {
  SetValue(formatElevationValue((data_.BasePt.y - data_.OriPt.y) / kUnitsPerShownUnit, data_.Prec).c_str());
}
