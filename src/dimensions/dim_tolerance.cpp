#include <platform/interfaces/dim_tolerances.h>
#include <zyndb/dim_tolerance.h>

#include "src/dimensions/text_copies.h"

Plenk::ErrorStatus CKwDbDimensionTolerance::store(Text& field, const wchar_t* text) {
  if (!text) return Plenk::kInvalidInput;
  field = text;
  return Plenk::kOk;
}

wchar_t* CKwDbDimensionTolerance::copyOf(const Text& text) { return text ? newText(*text) : nullptr; }

CKwDbDimDeviationToleranceBase::CKwDbDimDeviationToleranceBase(double baseValue, double upTolerance,
                                                               double downTolerance, short outFormat)
    : CKwDbDimensionTolerance(outFormat),
      baseValue_(baseValue),
      upTolerance_(upTolerance),
      downTolerance_(downTolerance) {}

CKwDbDimDeviationTolerance::CKwDbDimDeviationTolerance(double baseValue, double upTolerance, double downTolerance,
                                                       short outFormat)
    : CKwDbDimDeviationToleranceBase(baseValue, upTolerance, downTolerance, outFormat) {}

int CKwDbDimDeviationTolerance::toleranceType() const { return kToleranceDeviation; }

CKwDbDimSymbolTolerance::CKwDbDimSymbolTolerance(double baseValue, const wchar_t* symbol, double upTolerance,
                                                 double downTolerance, short outFormat)
    : CKwDbDimDeviationToleranceBase(baseValue, upTolerance, downTolerance, outFormat) {
  setSymbol(symbol);
}

int CKwDbDimSymbolTolerance::toleranceType() const { return kToleranceSymbol; }

CKwDbDimAssemblyTolerance::CKwDbDimAssemblyTolerance(double baseValue, short norm, const wchar_t* holeSymbol,
                                                     const wchar_t* axisSymbol, short assemblyType)
    : baseValue_(baseValue), norm_(norm), assemblyType_(assemblyType) {
  setHoleSymbol(holeSymbol);
  setAxisSymbol(axisSymbol);
}

int CKwDbDimAssemblyTolerance::toleranceType() const { return kToleranceAssembly; }

CKwDbDimAngleTol::CKwDbDimAngleTol(short upDegree, short upMinute, short upSecond, short downDegree, short downMinute,
                                   short downSecond)
    : upDegree_(upDegree),
      upMinute_(upMinute),
      upSecond_(upSecond),
      downDegree_(downDegree),
      downMinute_(downMinute),
      downSecond_(downSecond) {}

int CKwDbDimAngleTol::toleranceType() const { return kToleranceAngle; }
