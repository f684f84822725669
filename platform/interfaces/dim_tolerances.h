#pragma once

#include <cstdint>

#include <platform/component/bstr.h>
#include <platform/component/unknown.h>

// The objects in which a dimension's tolerance crosses to the host. A dimension copies the one that it is given.

enum ToleranceKind : int {
  kToleranceDeviation = 0,
  kToleranceSymbol = 1,
  kToleranceAssembly = 2,
  kToleranceAngle = 3,
};

struct IKwDbDimTolerance : IUnknown {
  static constexpr GUID kIid = "7B19E4C6-52AD-4F83-A06E-3D8C91F7254B"_guid;

  virtual HRESULT outFormat(short* out) = 0;
  virtual HRESULT isUserTolerance(VARIANT_BOOL* out) = 0;
  virtual HRESULT setUserTolerance(VARIANT_BOOL isUsers) = 0;
  /// A `ToleranceKind`, which names the interface that the object answers.
  virtual HRESULT toleranceType(std::int32_t* out) = 0;
};

/// What the two kinds with deviations share. It has no id of its own.
struct IKwDbDimDeviations : IKwDbDimTolerance {
  virtual HRESULT baseValue(double* out) = 0;
  virtual HRESULT upTolerance(double* out) = 0;
  virtual HRESULT downTolerance(double* out) = 0;
};

struct IKwDbDimDeviationTolerance : IKwDbDimDeviations {
  static constexpr GUID kIid = "5F36AABA-0BA7-4A24-8BAB-8140182A37EB"_guid;

  virtual HRESULT setValues(double base, double up, double down, short outFormat) = 0;
};

struct IKwDbDimSymbolTolerance : IKwDbDimDeviations {
  static constexpr GUID kIid = "1FD107E5-B6A3-4335-A6D3-0271D5AD920C"_guid;

  virtual HRESULT symbol(BSTR* out) = 0;
  virtual HRESULT setValues(double base, const wchar_t* symbol, double up, double down, short outFormat) = 0;
};

struct IKwDbDimAssemblyTolerance : IKwDbDimTolerance {
  static constexpr GUID kIid = "D24EDC76-12C9-4EC3-A63F-543415A874B5"_guid;

  virtual HRESULT baseValue(double* out) = 0;
  virtual HRESULT norm(short* out) = 0;
  virtual HRESULT holeSymbol(BSTR* out) = 0;
  virtual HRESULT axisSymbol(BSTR* out) = 0;
  virtual HRESULT assemblyType(short* out) = 0;
  virtual HRESULT setValues(double base, short norm, const wchar_t* holeSymbol, const wchar_t* axisSymbol,
                            short assemblyType) = 0;
};

struct IKwDbDimAngleTol : IKwDbDimTolerance {
  static constexpr GUID kIid = "C18885EC-5128-4684-A941-95F34049B20A"_guid;

  virtual HRESULT upDegree(short* out) = 0;
  virtual HRESULT upMinute(short* out) = 0;
  virtual HRESULT upSecond(short* out) = 0;
  virtual HRESULT downDegree(short* out) = 0;
  virtual HRESULT downMinute(short* out) = 0;
  virtual HRESULT downSecond(short* out) = 0;
  virtual HRESULT setValues(short upDegree, short upMinute, short upSecond, short downDegree, short downMinute,
                            short downSecond) = 0;
};
