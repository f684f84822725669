// A dimension's tolerance on its way between a value of the caller's and an object of the host's.

#include <memory>

#include <platform/interfaces/dim_tolerances.h>
#include <platform/interfaces/dimension.h>
#include <zyndb/dim_tolerance.h>
#include <zyndb/dimension.h>

#include "src/core/access.h"
#include "src/core/creation.h"

namespace {

using Common = IKwDbDimTolerance;
using OwnedText = std::unique_ptr<wchar_t[]>;

const wchar_t* unlessEmpty(const Bstr& text) { return text.view().empty() ? nullptr : text.get(); }

CKwDbDimensionTolerance* newValue(IKwDbDimDeviationTolerance* host) {
  using I = IKwDbDimDeviationTolerance;
  return new CKwDbDimDeviationTolerance(fetchValue(host, &I::baseValue), fetchValue(host, &I::upTolerance),
                                        fetchValue(host, &I::downTolerance), fetchValue(host, &I::outFormat));
}

CKwDbDimensionTolerance* newValue(IKwDbDimSymbolTolerance* host) {
  using I = IKwDbDimSymbolTolerance;
  return new CKwDbDimSymbolTolerance(fetchValue(host, &I::baseValue), unlessEmpty(fetchText(host, &I::symbol)),
                                     fetchValue(host, &I::upTolerance), fetchValue(host, &I::downTolerance),
                                     fetchValue(host, &I::outFormat));
}

CKwDbDimensionTolerance* newValue(IKwDbDimAssemblyTolerance* host) {
  using I = IKwDbDimAssemblyTolerance;
  return new CKwDbDimAssemblyTolerance(
      fetchValue(host, &I::baseValue), fetchValue(host, &I::norm), unlessEmpty(fetchText(host, &I::holeSymbol)),
      unlessEmpty(fetchText(host, &I::axisSymbol)), fetchValue(host, &I::assemblyType));
}

CKwDbDimensionTolerance* newValue(IKwDbDimAngleTol* host) {
  using I = IKwDbDimAngleTol;
  return new CKwDbDimAngleTol(fetchValue(host, &I::upDegree), fetchValue(host, &I::upMinute),
                              fetchValue(host, &I::upSecond), fetchValue(host, &I::downDegree),
                              fetchValue(host, &I::downMinute), fetchValue(host, &I::downSecond));
}

CKwDbDimensionTolerance* newValueOfKind(const Ref<Common>& host) {
  switch (fetchValue(host, &Common::toleranceType)) {
    case kToleranceDeviation:
      return newValue(query<IKwDbDimDeviationTolerance>(host).get());
    case kToleranceSymbol:
      return newValue(query<IKwDbDimSymbolTolerance>(host).get());
    case kToleranceAssembly:
      return newValue(query<IKwDbDimAssemblyTolerance>(host).get());
    case kToleranceAngle:
      return newValue(query<IKwDbDimAngleTol>(host).get());
    default:
      return nullptr;
  }
}

template <class I, class... Values>
Ref<Common> filled(const Ref<I>& host, Values... values) {
  if (host) host->setValues(values...);
  return host;
}

Ref<Common> hostObject(const CKwDbDimDeviationTolerance& value) {
  return filled(createDeviationToleranceImpl(), value.baseValue(), value.upTolerance(), value.downTolerance(),
                value.outFormat());
}

Ref<Common> hostObject(const CKwDbDimSymbolTolerance& value) {
  return filled(createSymbolToleranceImpl(), value.baseValue(), OwnedText(value.symbol()).get(), value.upTolerance(),
                value.downTolerance(), value.outFormat());
}

Ref<Common> hostObject(const CKwDbDimAssemblyTolerance& value) {
  return filled(createAssemblyToleranceImpl(), value.baseValue(), value.norm(), OwnedText(value.holeSymbol()).get(),
                OwnedText(value.axisSymbol()).get(), value.assemblyType());
}

Ref<Common> hostObject(const CKwDbDimAngleTol& value) {
  return filled(createAngleToleranceImpl(), value.upDegree(), value.upMinute(), value.upSecond(), value.downDegree(),
                value.downMinute(), value.downSecond());
}

template <class Value>
Ref<Common> hostObjectIfOfClass(const CKwDbDimensionTolerance& value) {
  const auto* typed = dynamic_cast<const Value*>(&value);
  return typed ? hostObject(*typed) : nullptr;
}

Ref<Common> hostObjectOfKind(const CKwDbDimensionTolerance& value) {
  switch (value.toleranceType()) {
    case kToleranceDeviation:
      return hostObjectIfOfClass<CKwDbDimDeviationTolerance>(value);
    case kToleranceSymbol:
      return hostObjectIfOfClass<CKwDbDimSymbolTolerance>(value);
    case kToleranceAssembly:
      return hostObjectIfOfClass<CKwDbDimAssemblyTolerance>(value);
    case kToleranceAngle:
      return hostObjectIfOfClass<CKwDbDimAngleTol>(value);
    default:
      return nullptr;
  }
}

}  // namespace

CKwDbDimensionTolerance* ZynDbDimension::dimensionTolerance() const {
  const auto host = unchecked<IKwDbDimension>(*this).object(&IKwDbDimension::dimensionTolerance);
  CKwDbDimensionTolerance* value = host ? newValueOfKind(host) : nullptr;
  if (value) value->setUserTolerance(fetchValue(host, &Common::isUserTolerance) == VARIANT_TRUE);
  return value;
}

Plenk::ErrorStatus ZynDbDimension::setDimensionTolerance(const CKwDbDimensionTolerance* tolerance) {
  const auto dimension = unchecked<IKwDbDimension>(*this);
  if (!dimension) return dimension.failure();
  if (!tolerance) return Plenk::kInvalidInput;
  const Ref<Common> host = hostObjectOfKind(*tolerance);
  if (host) host->setUserTolerance(toVariantBool(tolerance->isUserTolerance() != 0));
  return dimension.setObject(&IKwDbDimension::setDimensionTolerance, host);
}
