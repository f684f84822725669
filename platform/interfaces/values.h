#pragma once

#include <cstdint>

#include <platform/component/unknown.h>

// The small objects in which points, vectors, matrices and colours cross to the host. Whoever receives one copies its
// value; one that is handed out is the caller's own.

struct IKwGeMatrix3d;

struct IKwGePoint3d : IUnknown {
  static constexpr GUID kIid = "02598F3C-9D11-47B2-8091-025FD60C77E2"_guid;

  virtual HRESULT get(double* x, double* y, double* z) = 0;
  virtual HRESULT set(double x, double y, double z) = 0;
  virtual HRESULT copyFrom(IKwGePoint3d* other) = 0;
  virtual HRESULT transformBy(IKwGeMatrix3d* matrix) = 0;
  virtual HRESULT scaleBy(double factor, IKwGePoint3d* center) = 0;
  virtual HRESULT distanceTo(IKwGePoint3d* other, double* out) = 0;
};

struct IKwGeVector3d : IUnknown {
  static constexpr GUID kIid = "2E945919-BDC5-4C08-A11E-A95EB1C57817"_guid;

  virtual HRESULT get(double* x, double* y, double* z) = 0;
  virtual HRESULT set(double x, double y, double z) = 0;
  virtual HRESULT setFromPoints(IKwGePoint3d* from, IKwGePoint3d* to) = 0;
  virtual HRESULT negate() = 0;
  /// In the drawing plane, counter-clockwise from the x axis, in [0, 2π).
  virtual HRESULT angle(double* out) = 0;
  /// Without a sign, in [0, π].
  virtual HRESULT angleTo(IKwGeVector3d* other, double* out) = 0;
};

/// Sixteen elements, row by row, with the translation in the last column.
struct IKwGeMatrix3d : IUnknown {
  static constexpr GUID kIid = "F54A3035-5903-4D53-A668-A097789BF0F8"_guid;

  virtual HRESULT getElements(double* elements) = 0;
  virtual HRESULT setElements(const double* elements) = 0;
  /// Follows `setElements`: divides the elements by the last one.
  virtual HRESULT normalize() = 0;
  /// Two facts about the elements, for a host that does not work them out.
  virtual HRESULT setMirrorFlag(VARIANT_BOOL mirrors) = 0;
  virtual HRESULT setScale(double scale) = 0;
  virtual HRESULT setTranslation(IKwGePoint3d* offset) = 0;
  /// Makes the matrix take a point T to origin + factors · T, axis by axis.
  virtual HRESULT setScaling(IKwGePoint3d* origin, IKwGePoint3d* factors) = 0;
};

/// An upright box. A new one is empty, with its minimum above its maximum.
struct IKwGeExtents : IUnknown {
  static constexpr GUID kIid = "89BCEE5B-F490-4B8E-A165-47966D583ACD"_guid;

  virtual HRESULT getMinPoint(double* x, double* y, double* z) = 0;
  virtual HRESULT getMaxPoint(double* x, double* y, double* z) = 0;
  virtual HRESULT setMinPoint(double x, double y, double z) = 0;
  virtual HRESULT setMaxPoint(double x, double y, double z) = 0;
  virtual HRESULT minPoint(IKwGePoint3d** out) = 0;
  virtual HRESULT maxPoint(IKwGePoint3d** out) = 0;
  /// Becomes the box around its own image. An empty box stays empty.
  virtual HRESULT transformBy(IKwGeMatrix3d* matrix) = 0;
};

struct IKwGeTolerance : IUnknown {
  static constexpr GUID kIid = "8E4B21F6-3A7D-4C05-B9E8-52D7C1A0F634"_guid;

  virtual HRESULT equalPointTolerance(double* out) = 0;
  virtual HRESULT secondTolerance(double* out) = 0;
};

struct IKwMathContext : IUnknown {
  static constexpr GUID kIid = "B7482EB0-B007-461B-B920-F9D8CA0422DC"_guid;

  virtual HRESULT pi(double* out) = 0;
  virtual HRESULT tolerance(IKwGeTolerance** out) = 0;
};

struct IKwColor : IUnknown {
  static constexpr GUID kIid = "3171770E-9EEE-4B93-B9F3-4513E0F57156"_guid;

  virtual HRESULT getPackedColor(std::uint32_t* out) = 0;
  virtual HRESULT setPackedColor(std::uint32_t word) = 0;
};
