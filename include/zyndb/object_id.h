#pragma once

#include <compare>
#include <cstdint>
#include <type_traits>

#include <platform/export.h>
#include <platform/runtime/stub.h>
#include <zyndb/handle.h>

class ZynClass;
class ZynDbDatabase;

/// Names a database object without opening it. An id is a plain value that keeps nothing alive, and it may outlive its
/// object.
///
/// Ids compare by their objects' handles, as signed numbers, so ids from two drawings can be equal. The null id equals
/// only itself and comes before every other.
///
/// Once its object has gone, an id is erased, and opening it answers `kNotAvailable`; it keeps the object's handle, by
/// which to find what a file read over the drawing has in its place. When the drawing has ended, the id's stub may
/// serve a new object; the id never names that one, and from then on has the null handle.
class ZYN_API ZynDbObjectId {
  // Taking each kind of pointer as it is keeps the built-in comparisons, which the conversion opens, from competing.
  template <class T>
  static constexpr bool kIsStubPointer = std::is_scalar_v<T>&& std::is_convertible_v<T, const ZynDbStub*>;

 public:
  static const ZynDbObjectId kNull;

  constexpr ZynDbObjectId() = default;
  constexpr ZynDbObjectId(const ZynDbStub* stub) : stub_(const_cast<ZynDbStub*>(stub)) {}

  /// Names the stub; read it through `stub`.
  constexpr operator ZynDbStub*() const { return stub_; }
  /// The stub's address as a number, which means nothing outside this process.
  long asOldId() const { return reinterpret_cast<long>(stub_); }
  ZynDbObjectId& setFromOldId(long oldId) { return *this = reinterpret_cast<const ZynDbStub*>(oldId); }

  constexpr bool isNull() const { return stub_ == nullptr; }
  constexpr void setNull() { stub_ = nullptr; }
  /// The null id is neither valid nor erased.
  bool isValid() const { return (stub().state & kObjFlagAlive) != 0; }
  bool isErased() const { return stub_ && !isValid(); }
  /// The same as `isErased`: the object's owners are not asked.
  bool isEffectivelyErased() const { return isErased(); }

  /// The null handle for the null id.
  ZynDbHandle handle() const { return static_cast<std::uint32_t>(stub().handle); }
  /// Null for the null id, and for an object that is gone or in no drawing.
  ZynDbDatabase* database() const;
  /// Null for the null id, and for an object that is gone.
  ZynClass* objectClass() const;
  /// The stub as this id reads it: for the null id and once the object has gone, a stub of nothing.
  const ZynDbStub& stub() const { return zyn::readStub(stub_); }

  bool operator==(const ZynDbObjectId& other) const { return rank() == other.rank(); }
  std::weak_ordering operator<=>(const ZynDbObjectId& other) const { return rank() <=> other.rank(); }

  /// A null pointer equals no id, not even the null id: ask `isNull`.
  template <class Pointer>
  requires kIsStubPointer<Pointer>
  bool operator==(Pointer stub) const { return stub != nullptr && *this == ZynDbObjectId(stub); }
  template <class Pointer>
  requires kIsStubPointer<Pointer> std::weak_ordering operator<=>(Pointer stub) const {
    return *this <=> ZynDbObjectId(stub);
  }

 private:
  std::int64_t rank() const { return stub_ ? stub().handle : INT64_MIN; }

  ZynDbStub* stub_ = nullptr;
};

/// Compare two old ids as the numbers they are.
ZYN_API bool c4ObjIdIsEqualTo(unsigned long a, unsigned long b);
ZYN_API bool c4ObjIdNotEqualTo(unsigned long a, unsigned long b);
ZYN_API bool c4ObjIdIsLessThan(unsigned long a, unsigned long b);
ZYN_API bool c4ObjIdIsGreaterThan(unsigned long a, unsigned long b);
ZYN_API bool c4ObjIdLessThanOrEqual(unsigned long a, unsigned long b);
ZYN_API bool c4ObjIdGreaterThanOrEqual(unsigned long a, unsigned long b);

/// Compare two stubs, or null pointers, as their ids compare.
ZYN_API bool c5ObjIdIsEqualTo(const ZynDbStub* a, const ZynDbStub* b);
ZYN_API bool c5ObjIdIsLessThan(const ZynDbStub* a, const ZynDbStub* b);
ZYN_API bool c5ObjIdIsGreaterThan(const ZynDbStub* a, const ZynDbStub* b);
ZYN_API bool c5ObjIdLessThanOrEqual(const ZynDbStub* a, const ZynDbStub* b);
ZYN_API bool c5ObjIdGreaterThanOrEqual(const ZynDbStub* a, const ZynDbStub* b);
