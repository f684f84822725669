#pragma once

#include <concepts>
#include <string>
#include <type_traits>

#include <platform/component/bstr.h>
#include <platform/component/ref.h>

#include "host/geometry/affine.h"
#include "host/geometry/box.h"
#include "host/geometry/vec.h"

struct IKwGeExtents;
struct IKwGeMatrix3d;
struct IKwGePoint3d;
struct IKwGeVector3d;

namespace zynhost {

// A getter is one call of `answer`, which writes a plain value in the form that its output asks for, or of `handOut`,
// which hands out an object with a reference.

template <class T>
HRESULT answer(std::type_identity_t<T> value, T* out) {
  *out = value;
  return S_OK;
}

template <std::same_as<bool> Bool>
HRESULT answer(Bool value, VARIANT_BOOL* out) {
  *out = toVariantBool(value);
  return S_OK;
}

inline HRESULT answer(const std::wstring& text, BSTR* out) {
  *out = Bstr(text).detach();
  return S_OK;
}

inline HRESULT answer(geo::Vec3 point, double* x, double* y, double* z) {
  *x = point.x;
  *y = point.y;
  *z = point.z;
  return S_OK;
}

HRESULT answer(geo::Vec3 point, IKwGePoint3d** out);
HRESULT answer(geo::Vec3 vector, IKwGeVector3d** out);
HRESULT answer(const geo::Box& box, IKwGeExtents** out);
HRESULT answer(const geo::Affine& map, IKwGeMatrix3d** out);

/// `object` is a pointer, a `Ref`, a `Link` or a `Part`, and may be null.
template <class Source, class I>
HRESULT handOut(const Source& object, I** out) {
  *out = Ref<I>(object ? &*object : nullptr).detach();
  return S_OK;
}

// What a setter has been given. A null object reads as zeros, or as the identity.

geo::Vec3 valueOf(IKwGePoint3d* point);
geo::Vec3 valueOf(IKwGeVector3d* vector);
geo::Box valueOf(IKwGeExtents* extents);

/// A matrix as a drawing feels it: a map of the plane, and what becomes of the heights above the plane.
struct Transform {
  geo::Affine plane;
  double zScale = 1;
  double zOffset = 0;
  /// False when the matrix tilts the plane, projects it, or has an element that is not finite.
  bool keepsPlane = true;

  double height(double z) const { return z * zScale + zOffset; }
  geo::Vec3 point(geo::Vec3 p) const { return geo::lifted(plane.point(p.xy()), height(p.z)); }
};

Transform valueOf(IKwGeMatrix3d* matrix);

}  // namespace zynhost
