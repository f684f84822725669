#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include <platform/component/ref.h>
#include <platform/interfaces/zyn_object.h>
#include <platform/runtime/error_status.h>
#include <platform/runtime/zyn_class.h>

namespace KwRx {

enum Ordering : int { kOrderedBefore = -1, kOrderedSame = 0, kOrderedAfter = 1, kUnordered = 2 };

}  // namespace KwRx

/// The root of every runtime class: a wrapper around one implementation object of the host.
///
/// A wrapper may live on the stack, be copied, or be deleted at any time before its drawing ends. A copy is a second
/// wrapper of the same object; `clone` makes a second object. An object that no drawing keeps goes with its last
/// wrapper. When a drawing ends it deletes every wrapper of its objects that was made with `new` and is still there,
/// so what has been added to a drawing or opened from it needs no `delete`.
///
/// A wrapper whose implementation could not be made, as on a thread without a host, is unbound: its getters answer
/// zero values and its other operations `kNotAvailable`, or throw where they check for write access.
class ZYN_API ZynObject {
 public:
  static ZynClass* gpDesc;
  static ZynClass* desc() { return gpDesc; }

  explicit ZynObject(IKwZynObject* implementation = nullptr);
  ZynObject(const ZynObject& other);
  ZynObject& operator=(const ZynObject& other);
  virtual ~ZynObject();

  /// Null until the class's `rxInit` has run.
  virtual ZynClass* isA() const;
  virtual Plenk::ErrorStatus getClassID(GUID* out) const;
  virtual Plenk::ErrorStatus getModuleClassID(GUID* out) const;
  /// A new object with the same data, in no drawing; the caller deletes it or adds it to one. A container's items are
  /// not cloned. Null for an unbound wrapper and for a database.
  virtual ZynObject* clone() const;
  /// Takes the data of an object of the same kind; `kWrongObjectClass` for any other.
  virtual Plenk::ErrorStatus copyFrom(const ZynObject* source);
  /// Whether both wrap the same object.
  virtual int isEqualTo(const ZynObject* other) const;
  virtual KwRx::Ordering comparedTo(const ZynObject* other) const;

  /// False for a null descriptor.
  bool isKindOf(const ZynClass* runtimeClass) const;

  Ref<IKwZynObject> GetZynObject() const { return implementation(); }
  /// The same without a reference; null for an unbound wrapper.
  IKwZynObject* implementation() const { return reinterpret_cast<IKwZynObject*>(word_ & ~kFlags); }
  /// Whether the wrapper was made by a plain `new`, and not kept for its caller, so that a drawing may delete it.
  bool isOnHeap() const { return (word_ & kOnHeap) != 0; }

  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
  static void* operator new(std::size_t, void* place) noexcept { return place; }
  static void operator delete(void* block, std::size_t size) noexcept;
  static void operator delete(void* block, const std::nothrow_t&) noexcept;
  static void operator delete(void*, void*) noexcept {}

 protected:
  /// Whether a new implementation hands its maker out as its wrapper, or has the host make another one.
  enum class Attach : bool { kNo, kYes };
  /// Selects the constructor of a concrete base class that leaves the binding to the derived class.
  struct Unbound {};

  /// The constructors' common step: binds `given`, or else makes an implementation with the `newImplementation` that
  /// takes `index`. Answers whether one was made.
  template <class Index>
  bool bindOrCreate(IKwZynObject* given, Index index, Attach attach = Attach::kYes) {
    if (!given) return adopt(newImplementation(index), attach);
    bind(given);
    return false;
  }
  void bind(IKwZynObject* implementation);
  /// Binds a newly made implementation and keeps the reference that it was made with. False for null.
  bool adopt(Ref<IKwZynObject> created, Attach attach = Attach::kYes);
  /// Does nothing on a wrapper that does not hold that reference.
  void giveUpCreationReference();
  /// Keeps the drawing from deleting the wrapper when it ends: the caller deletes it.
  void keepForCaller() { word_ &= ~kOnHeap; }

  /// The implementation of a copy taken before the object's first recorded change since it was opened; null until then.
  IKwZynObject* snapshot() const { return snapshot_.get(); }
  void takeSnapshot();
  /// Once a close has committed the change, the copy stands for nothing, and the next change takes one of its own.
  void dropSnapshot() { snapshot_ = nullptr; }
  /// The implementation that `takeSnapshot` keeps: here that of a clone. A database object's is a copy of its
  /// implementation made without a wrapper, so a class that keeps data in its wrapper and copies it in `clone` answers
  /// `implementationOfClone()` here, as the elevation mark does.
  virtual Ref<IKwZynObject> snapshotCopy() const { return implementationOfClone(); }
  /// The implementation of a clone, whose wrapper then goes.
  Ref<IKwZynObject> implementationOfClone() const;

 private:
  static constexpr std::uintptr_t kOnHeap = 1;
  static constexpr std::uintptr_t kHoldsCreationReference = 2;  // the one that the implementation was made with
  static constexpr std::uintptr_t kFlags = kOnHeap | kHoldsCreationReference;

  void setImplementation(IKwZynObject* implementation) {
    word_ = reinterpret_cast<std::uintptr_t>(implementation) | (word_ & kFlags);
  }

  // The implementation, and two flags in the bits that its alignment leaves free: a drawing has a wrapper for each of
  // its many objects, and each takes three words.
  std::uintptr_t word_;
  Ref<IKwZynObject> snapshot_;
};
