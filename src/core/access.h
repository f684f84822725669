#pragma once

#include <type_traits>
#include <utility>

#include <platform/component/bstr.h>
#include <zyndb/object.h>

#include "src/core/host_objects.h"
#include "src/core/host_values.h"

/// One operation's hold on an interface of a wrapper's implementation. When the interface is missing, a getter answers
/// the preset that its caller gives, or else its zero value (null, empty, the origin), and everything that has a status
/// answers `failure()`. The host's own result is not looked at: a getter that writes nothing leaves the preset too.
template <class I>
class Access {
 public:
  Access(Ref<I> target, Plenk::ErrorStatus failure) : target_(std::move(target)), failure_(failure) {}
  /// From an interface that extends `I`.
  template <class Derived>
  Access(const Access<Derived>& other) : Access(other.get(), other.failure()) {}

  explicit operator bool() const { return static_cast<bool>(target_); }
  I* operator->() const { return target_.get(); }
  I& operator*() const { return *target_; }
  I* get() const { return target_.get(); }
  Plenk::ErrorStatus failure() const { return failure_; }
  Plenk::ErrorStatus status() const { return target_ ? Plenk::kOk : failure_; }

  // Getters that answer the value

  template <class Owner, class T>
  T value(HRESULT (Owner::*getter)(T*), std::type_identity_t<T> preset = {}) const {
    return fetchValue(target_, getter, preset);
  }
  /// Only `VARIANT_TRUE` is true.
  bool flag(auto getter, bool preset = false) const { return value(getter, toVariantBool(preset)) == VARIANT_TRUE; }
  auto object(auto getter) const { return fetch(target_, getter); }
  ZynDbObjectId id(auto getter) const { return idOf(object(getter)); }
  Bstr text(auto getter) const { return fetchText(target_, getter); }
  ZynGeVector3d vector(auto getter) const { return vectorOf(object(getter)); }
  /// From a point object or a reference point.
  template <class Owner, class Point>
  ZynGePoint3d point(HRESULT (Owner::*getter)(Point**)) const {
    return pointOf(object(getter));
  }
  template <class Owner>
  ZynGePoint3d point(HRESULT (Owner::*getter)(double*, double*, double*)) const {
    ZynGePoint3d result;
    call(getter, &result.x, &result.y, &result.z);
    return result;
  }

  /// Hands out a new automation string, which is never null.
  template <class Character>
  Plenk::ErrorStatus getText(auto getter, Character*& out) const {
    if (target_) out = Bstr(text(getter).view()).detach();
    return status();
  }

  // Setters

  template <class... Arguments>
  Plenk::ErrorStatus call(auto operation, Arguments&&... arguments) const {
    if (target_) (target_.get()->*operation)(std::forward<Arguments>(arguments)...);
    return status();
  }
  Plenk::ErrorStatus setFlag(auto setter, bool flag) const { return call(setter, toVariantBool(flag)); }
  /// A null text stays null; `orEmpty` makes it the empty one.
  Plenk::ErrorStatus setText(auto setter, const wchar_t* text) const { return call(setter, Bstr(text).get()); }
  Plenk::ErrorStatus setVector(auto setter, const ZynGeVector3d& vector) const {
    return setObject(setter, makeVectorObject(vector));
  }
  template <class Owner>
  Plenk::ErrorStatus setPoint(HRESULT (Owner::*setter)(IKwGePoint3d*), const ZynGePoint3d& point) const {
    return setObject(setter, makePointObject(point));
  }
  template <class Owner>
  Plenk::ErrorStatus setPoint(HRESULT (Owner::*setter)(IKwRefPoint*), const ZynGePoint3d& point) const {
    return setObject(setter, makeRefPoint(point));
  }
  template <class Owner>
  Plenk::ErrorStatus setPoint(HRESULT (Owner::*setter)(double, double, double), const ZynGePoint3d& point) const {
    return call(setter, point.x, point.y, point.z);
  }
  /// A null object changes nothing and answers `whenNull`.
  template <class Value>
  Plenk::ErrorStatus setObject(auto setter, const Ref<Value>& object,
                               Plenk::ErrorStatus whenNull = Plenk::kNotAvailable) const {
    return target_ && !object ? whenNull : call(setter, object.get());
  }
  /// An id that names no object of the kind that the setter takes changes nothing and answers `whenUnfit`.
  template <class Owner, class Value>
  Plenk::ErrorStatus setId(HRESULT (Owner::*setter)(Value*), ZynDbObjectId id,
                           Plenk::ErrorStatus whenUnfit = Plenk::kNotApplicable) const {
    return setObject(setter, objectAs<Value>(id), whenUnfit);
  }

 private:
  Ref<I> target_;
  Plenk::ErrorStatus failure_;
};

/// Without an open-state check. The failure is `kNotAvailable` for an unbound wrapper, and `lacking` for an
/// implementation that does not answer `I`.
template <class I>
Access<I> unchecked(const ZynObject& wrapper, Plenk::ErrorStatus lacking = Plenk::kNotAvailable) {
  return {implementationAs<I>(wrapper), wrapper.implementation() ? lacking : Plenk::kNotAvailable};
}

template <class I>
Access<I> reading(const ZynDbObject& wrapper, Plenk::ErrorStatus lacking = Plenk::kNotAvailable) {
  wrapper.assertReadEnabled();
  return unchecked<I>(wrapper, lacking);
}

/// The open-state check of every operation that changes an object, which throws where `assertWriteEnabled` throws. An
/// object whose drawing has ended, or has been read over, is never open and takes no change: for it the check answers
/// `kNotAvailable`, and records nothing. With both arguments set, an object that may be changed is marked as changed.
Plenk::ErrorStatus checkWrite(ZynDbObject& object, int autoUndo = 1, int recordModified = 1);

/// Whether the write check marks the object as changed, as for a setter, or not, as for erasing it or adding to it.
enum class Change : bool { kMarked, kUnmarked };

/// Refused, as `kNotAvailable`, for an object whose drawing has gone.
template <class I>
Access<I> writing(ZynDbObject& wrapper, Change change, Plenk::ErrorStatus lacking = Plenk::kNotAvailable) {
  const int marks = change == Change::kMarked;
  const Plenk::ErrorStatus refused = checkWrite(wrapper, marks, marks);
  return refused == Plenk::kOk ? unchecked<I>(wrapper, lacking) : Access<I>(nullptr, refused);
}

/// Records the change.
template <class I>
Access<I> writing(ZynDbObject& wrapper, Plenk::ErrorStatus lacking = Plenk::kNotAvailable) {
  return writing<I>(wrapper, Change::kMarked, lacking);
}

/// The check of an operation that changes an object without needing it open for writing: `kNotAvailable` for an object
/// whose drawing has ended or has been read over, which takes no change, and `kOk` for any other.
inline Plenk::ErrorStatus checkChange(const ZynObject& object) {
  const auto core = implementationAs<IKwDbObject>(object);
  return core && hasStateBit(*core, kObjFlagExpired) ? Plenk::kNotAvailable : Plenk::kOk;
}

/// Without an open-state check, for an operation that changes an object all the same. Refused, as `kNotAvailable`, for
/// an object whose drawing has gone.
template <class I>
Access<I> changingUnopened(const ZynObject& wrapper, Plenk::ErrorStatus lacking = Plenk::kNotAvailable) {
  const Plenk::ErrorStatus refused = checkChange(wrapper);
  return refused == Plenk::kOk ? unchecked<I>(wrapper, lacking) : Access<I>(nullptr, refused);
}

/// For an operation that changes an object that need only be open for reading. Refused in the same way.
template <class I>
Access<I> readingToChange(const ZynDbObject& wrapper, Plenk::ErrorStatus lacking = Plenk::kNotAvailable) {
  wrapper.assertReadEnabled();
  return changingUnopened<I>(wrapper, lacking);
}

/// What an operation that changes nothing answers once the write check lets it through.
inline Plenk::ErrorStatus afterWriteCheck(ZynDbObject& wrapper, Plenk::ErrorStatus answer) {
  const Plenk::ErrorStatus refused = checkWrite(wrapper);
  return refused == Plenk::kOk ? answer : refused;
}
