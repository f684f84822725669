#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include <platform/component/implements.h>
#include <platform/interfaces/db_object.h>
#include <platform/interfaces/zyn_object.h>

#include "host/objects/archive.h"
#include "host/objects/kinds.h"
#include "host/objects/object_heap.h"

namespace zynhost {

class Container;
class Database;
class Entity;
class NamedItem;
template <class T>
class Link;
template <class T>
class Part;

/// The base of everything that a drawing can hold.
///
/// A drawing is a tree with the `Database` at its root: every object is a part of another or an item of a container.
/// Links run across the tree, and never leave the drawing. A subclass lists its data in `fields` and changes it only
/// through `change`, or after `willChange`, so that a transaction can put it back. Objects are made with `make`.
///
/// The object core comes first, since nearly every call from a wrapper goes through it.
class Object : public Implements<Component<IKwDbObject>, IKwZynObject> {
 public:
  /// Leads from any interface of an object to the object; see `as`.
  static constexpr GUID kIid = "9F2C6B71-E08A-4D35-B4C9-57A1D3E86F02"_guid;

  Object();
  ~Object() override;

  static void* operator new(std::size_t size) { return allocateObject(size); }
  static void operator delete(void* object, std::size_t size) noexcept { freeObject(object, size); }

  /// An override begins by calling its base class's.
  virtual void fields(Archive& archive);
  /// Whether an object that has been read fits the others, which are all complete by then.
  virtual bool isSound() const;

  KindIndex kind() const { return kind_; }
  bool hasState(std::uint32_t mask) const { return (state_ & mask) == mask; }
  bool isAlive() const { return hasState(kObjFlagAlive); }
  /// Given when first asked for.
  std::int32_t handle();
  /// Null while the object is in none.
  Database* drawing() const { return drawing_; }
  /// The object of which this one is a part or an item.
  Object* holder() const { return holder_; }
  /// The owner that has been named for the object, or else its holder.
  Object* owner() const { return namedOwner_ ? namedOwner_.get() : holder_; }
  bool isWithin(const Object& other) const;
  /// Quicker than `as`, for the questions that every commit asks.
  virtual Container* asContainer() { return nullptr; }
  virtual Entity* asEntity() { return nullptr; }

  NamedItem* namedItem(const GUID& application, std::wstring_view name) const;
  /// A new object with the same fields, its own copies of the parts, and no items.
  Ref<Object> cloned();
  /// The attached wrapper, made if there is none.
  ZynObject* wrapper();
  ZynObject* attachedWrapper() const { return wrapperIsAttached_ ? wrapper_ : nullptr; }
  /// Where a kind of object serves several wrapper classes, chooses one by its name.
  void wrapAs(std::string_view className);

  /// Every check of a wrapper asks for `IKwDbObject`, and the host asks for `Object`.
  bool offerFirst(const GUID& iid, void** out) {
    return offer<Object>(this, iid, out) || offer<IKwDbObject>(this, iid, out);
  }
  /// For the classes that derive from it directly.
  HRESULT QueryInterface(const GUID& iid, void** out) override {
    return !withholds(iid) && (offerFirst(iid, out) || offerOwn(iid, out)) ? S_OK : refuse(out);
  }

  // IKwZynObject
  HRESULT attachWrapper(ZynObject* wrapper) override;
  HRESULT getWrapper(ZynObject** out) override;
  HRESULT canBeTransformed(VARIANT_BOOL* out) override;
  HRESULT getOwner(IUnknown** out) override;
  HRESULT wrapperAdded(ZynObject* wrapper) override;
  HRESULT wrapperRemoved(ZynObject* wrapper) override;
  HRESULT setWrapperClass(const ZynClass* wrapperClass) override;
  HRESULT makeWrapper(ZynObject** out) override;
  HRESULT duplicate(IKwZynObject** out) override;
  HRESULT copyDataFrom(IKwZynObject* source) override;
  HRESULT markAsSnapshotOf(IKwZynObject* original) override;

  // IKwDbObject
  HRESULT setStateBits(std::uint32_t mask) override;
  HRESULT clearStateBits(std::uint32_t mask) override;
  HRESULT testStateBits(std::uint32_t mask, VARIANT_BOOL* out) override;
  HRESULT getObjectIdValue(ZynDbStub** out) override;
  HRESULT getHandleValue(std::int32_t* out) override;
  HRESULT getDatabase(IKwDatabase** out) override;
  HRESULT getOwnerObject(IKwDbObject** out) override;
  HRESULT setOwnerObject(IKwDbObject* owner) override;
  HRESULT setOwnerById(ZynDbStub* owner) override;
  HRESULT findNamedData(GUID application, BSTR name, IKwNamedData** out) override;
  HRESULT attachNamedData(GUID application, IKwNamedData* item) override;
  HRESULT collectNotifyList(std::uint32_t mask, IKwObjectList* list) override;
  HRESULT notifyEvent(std::uint32_t) override { return noticeChange(); }
  HRESULT notifyChange(int, int) override { return noticeChange(); }
  HRESULT graphicsUpdated() override { return noticeChange(); }
  HRESULT commitHook() override { return noticeChange(); }
  HRESULT references(std::uint32_t kinds, IKwDbObject* other, VARIANT_BOOL* out) override;
  HRESULT drawPlain(IKwDrawContext* context) override;
  HRESULT drawDetailed(IKwDrawContext* context) override { return drawPlain(context); }
  HRESULT drawForPrinting(IKwDrawContext* context) override { return drawPlain(context); }
  HRESULT drawForPreview(IKwDrawContext* context) override { return drawPlain(context); }
  HRESULT drawForPicking(IKwDrawContext* context) override { return drawPlain(context); }

 protected:
  /// Comes before every change of a field.
  void willChange();

  template <class T>
  HRESULT change(T& field, std::type_identity_t<T> value) {
    willChange();
    field = std::move(value);
    return S_OK;
  }
  /// A null text is the empty one.
  HRESULT change(std::wstring& field, const wchar_t* text) { return change<std::wstring>(field, orEmpty(text)); }
  /// `target` is any interface of a `T`, or null; `E_INVALIDARG` for another kind of object. An object of another
  /// drawing is replaced by its counterpart in this one.
  template <class T, class I>
  HRESULT relink(Link<T>& field, I* target);
  /// For a change that adds, replaces or drops parts. An object that has a holder already is taken as a copy.
  HRESULT changeParts(const std::function<void()>& edit);

  /// Whatever has been worked out from the fields and kept is out of date.
  virtual void markStale() {}
  /// The object has come into a drawing, other than from a file or by a rollback.
  virtual void enteredDrawing() {}
  /// Whether the open-state checks apply once the object is in a drawing.
  virtual bool carriesResidentBit() const { return true; }

 private:
  friend class Tree;
  struct Extras;

  Extras& extras();
  HRESULT noticeChange();
  void setState(std::uint32_t state);
  /// Only adding it again brings back what an abort has withdrawn.
  bool staysErased(std::uint32_t state) const { return withdrawn_ && (state & kObjFlagNewUncommitted) == 0; }
  Ref<Object> withinOwnDrawing(Object* target);

  // A drawing holds millions of these: the small members share words, and what few objects need is in `Extras`.
  std::uint32_t state_ = kObjFlagAlive;
  std::int32_t handle_ = 0;
  KindIndex kind_ = 0;
  std::uint8_t journalDepth_ = 0;  // the nesting depth of the transaction that holds its earlier fields
  bool wrapperIsAttached_ : 1 = false;
  bool ownsWrapper_ : 1 = false;  // it made `wrapper_` itself, which therefore holds no reference
  bool hasBeenInDrawing_ : 1 = false;
  bool withdrawn_ : 1 = false;  // an abort has taken it out of its drawing, which it can no longer enter
  ZynDbStub* stub_ = nullptr;
  ZynObject* wrapper_ = nullptr;
  Database* drawing_ = nullptr;
  Object* holder_ = nullptr;
  Ref<Object> namedOwner_;
  std::unique_ptr<Extras> extras_;
};

/// `dynamic_cast<T*>(object)` for a `T` that is not final. Where the answer lies within an object follows from the
/// object's class alone, so each thread works that out once and keeps it for the last few classes that it met.
template <class T>
T* castTo(Object* object) {
  struct Known {
    const std::type_info* type = nullptr;
    bool fits = false;
    std::ptrdiff_t offset = 0;
  };
  struct Cache {
    std::array<Known, 4> classes;
    std::size_t next = 0;
  };
  [[gnu::tls_model("initial-exec")]] constinit static thread_local Cache cache;

  const std::type_info* type = &typeid(*object);
  auto known =
      std::find_if(cache.classes.begin(), cache.classes.end(), [&](const Known& each) { return each.type == type; });
  if (known == cache.classes.end()) {
    T* cast = dynamic_cast<T*>(object);
    known = cache.classes.begin() + std::exchange(cache.next, (cache.next + 1) % cache.classes.size());
    *known = {type, cast != nullptr,
              cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(object) : 0};
  }
  return known->fits ? reinterpret_cast<T*>(reinterpret_cast<char*>(object) + known->offset) : nullptr;
}

/// The host object behind a pointer of any interface, when it is a `T`; else null. No reference is taken.
template <class T, class I>
T* as(I* pointer) {
  Object* object = nullptr;
  if constexpr (std::is_base_of_v<Object, I>) {
    object = const_cast<std::remove_const_t<I>*>(pointer);
  } else {
    object = query<Object>(pointer).get();
  }
  if constexpr (std::is_base_of_v<T, Object>) {
    return object;
  } else if constexpr (std::is_final_v<T>) {
    return object && typeid(*object) == typeid(T) ? static_cast<T*>(object) : nullptr;
  } else {
    return object ? castTo<T>(object) : nullptr;
  }
}

template <class T>
Ref<T> make() {
  static const KindIndex kind = kindOf(typeid(T));
  return Ref<T>::adopt(static_cast<T*>(makeObject(kind).detach()));
}

template <class T>
Ref<T> cloneOf(const T& object) {
  return Ref<T>::adopt(static_cast<T*>(const_cast<T&>(object).cloned().detach()));
}

/// A field that holds another object, a `T`, or is null.
template <class T, Role kRole>
class ObjectField {
 public:
  ObjectField() = default;
  ObjectField(Ref<Object> target) : target_(std::move(target)) {}

  T* get() const { return static_cast<T*>(target_.get()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return static_cast<bool>(target_); }

  void fields(Archive& archive) {
    archive.reference(kRole, target_);
    if (archive.loading() && target_ && !as<T>(target_.get())) {
      target_ = nullptr;
      archive.require(false);
    }
  }

 protected:
  Ref<Object> target_;
};

/// Refers to another object of the drawing. It is null once the drawing has ended, and a file may have it so.
template <class T>
class Link : public ObjectField<T, Role::kLink> {
 public:
  using ObjectField<T, Role::kLink>::ObjectField;
};

void forgetHolder(Object* part);

/// Owns another object. It is set within `changeParts`.
template <class T>
class Part : public ObjectField<T, Role::kPart> {
 public:
  using ObjectField<T, Role::kPart>::ObjectField;
  Part() = default;
  Part(Part&&) noexcept = default;
  Part& operator=(Part&&) noexcept = default;
  ~Part() { forgetHolder(this->target_.get()); }
};

template <class T, class I>
HRESULT Object::relink(Link<T>& field, I* target) {
  T* object = as<T>(target);
  if (target && !object) return E_INVALIDARG;
  return change(field, Link<T>(withinOwnDrawing(object)));
}

}  // namespace zynhost
