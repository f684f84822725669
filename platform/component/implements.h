#pragma once

#include <cstdint>
#include <utility>

#include <platform/component/ref.h>

/// The root of a component: its count of references, its identity and its first interface. A component belongs to one
/// thread, so the count is a plain number.
///
/// A query tries the interfaces that a class names in `offerFirst` before all others, and then each class's own from
/// the most derived one down (`offerOwn`); a class that answers an interface only in some states says so in
/// `withholds`. They are found by name, not called virtually, so that a query makes one virtual call however deep the
/// class lies.
template <class First>
class Component : public First {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  HRESULT QueryInterface(const GUID& iid, void** out) override {
    return !withholds(iid) && (offerFirst(iid, out) || offerOwn(iid, out)) ? S_OK : refuse(out);
  }
  std::uint32_t AddRef() override { return ++references_; }
  std::uint32_t Release() override {
    if (--references_ != 0) return references_;
    references_ = kDying;
    delete this;
    return 0;
  }

 protected:
  virtual ~Component() = default;

  template <class I>
  bool offer(I* self, const GUID& iid, void** out) {
    if (iid != I::kIid) return false;
    ++references_;
    *out = self;
    return true;
  }

  /// The interfaces that are asked for most.
  bool offerFirst(const GUID&, void**) { return false; }
  bool offerOwn(const GUID& iid, void** out) { return offer<First>(this, iid, out) || offer<IUnknown>(this, iid, out); }
  bool withholds(const GUID&) const { return false; }

  static HRESULT refuse(void** out) {
    *out = nullptr;
    return E_NOINTERFACE;
  }

 private:
  // Far from zero, so that a destructor may take and drop references to its own object.
  static constexpr std::uint32_t kDying = 1U << 30;

  std::uint32_t references_ = 1;
};

/// Adds interfaces to the component class `Base`.
template <class Base, class... Interfaces>
class Implements : public Base, public Interfaces... {
 public:
  using Base::Base;

  HRESULT QueryInterface(const GUID& iid, void** out) override {
    return !this->withholds(iid) && (this->offerFirst(iid, out) || offerOwn(iid, out)) ? S_OK : this->refuse(out);
  }
  std::uint32_t AddRef() override { return Base::AddRef(); }
  std::uint32_t Release() override { return Base::Release(); }

 protected:
  bool offerOwn(const GUID& iid, void** out) {
    return (this->template offer<Interfaces>(this, iid, out) || ...) || Base::offerOwn(iid, out);
  }
};

/// Adds an interface that other interfaces extend, as `IKwDbLine` extends `IKwDbCurve`. What a class writes for it
/// then serves every extending interface that a subclass adds.
template <class Base, class Interface>
class ImplementsShared : public Base, public virtual Interface {
 public:
  HRESULT QueryInterface(const GUID& iid, void** out) override {
    return !this->withholds(iid) && (this->offerFirst(iid, out) || offerOwn(iid, out)) ? S_OK : this->refuse(out);
  }
  std::uint32_t AddRef() override { return Base::AddRef(); }
  std::uint32_t Release() override { return Base::Release(); }

 protected:
  bool offerOwn(const GUID& iid, void** out) {
    return this->template offer<Interface>(this, iid, out) || Base::offerOwn(iid, out);
  }
};

template <class T, class... Arguments>
Ref<T> makeComponent(Arguments&&... arguments) {
  return Ref<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}
