#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

#include <platform/component/unknown.h>

/// Owns one reference to a component, or is null.
template <class I>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  /// Takes a reference of its own.
  Ref(I* pointer) : pointer_(pointer) {
    if (pointer_) pointer_->AddRef();
  }
  Ref(const Ref& other) : Ref(other.pointer_) {}
  Ref(Ref&& other) noexcept : pointer_(other.detach()) {}
  template <class Derived>
  requires std::convertible_to<Derived*, I*> Ref(Ref<Derived> other) : pointer_(other.detach()) {}
  ~Ref() {
    if (pointer_) pointer_->Release();
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(pointer_, other.pointer_);
    return *this;
  }

  /// Takes over a reference that the caller holds.
  static Ref adopt(I* pointer) {
    Ref result;
    result.pointer_ = pointer;
    return result;
  }
  /// Gives the reference to the caller.
  [[nodiscard]] I* detach() { return std::exchange(pointer_, nullptr); }
  /// Lets go, and offers the empty place as an output argument.
  I** put() {
    *this = nullptr;
    return &pointer_;
  }

  I* get() const { return pointer_; }
  I* operator->() const { return pointer_; }
  I& operator*() const { return *pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }
  bool operator==(const Ref&) const = default;

 private:
  I* pointer_ = nullptr;
};

/// The object in its `I` form; null for a null object and for one that does not answer `I`.
template <class I, class From>
Ref<I> query(From* object) {
  void* found = nullptr;
  if (object) object->QueryInterface(I::kIid, &found);
  return Ref<I>::adopt(static_cast<I*>(found));
}

template <class I, class From>
Ref<I> query(const Ref<From>& object) {
  return query<I>(object.get());
}

/// Whether two pointers or `Ref`s, of any interfaces, lead to one object. Two nulls do.
template <class A, class B>
bool sameObject(const A& a, const B& b) {
  return query<IUnknown>(a) == query<IUnknown>(b);
}

/// The object that a getter hands out; null when `source` is null, so that a chain of getters needs one test only.
template <class Source, class I, class Result>
Ref<Result> fetch(const Source& source, HRESULT (I::*getter)(Result**)) {
  Ref<Result> result;
  if (source) ((*source).*getter)(result.put());
  return result;
}

/// The value that a getter writes, or `preset` when `source` is null or the getter writes nothing.
template <class Source, class I, class T>
T fetchValue(const Source& source, HRESULT (I::*getter)(T*), std::type_identity_t<T> preset = {}) {
  if (source) ((*source).*getter)(&preset);
  return preset;
}
