#pragma once

#include <cstddef>
#include <cstdint>

#include <platform/component/guid.h>
#include <platform/export.h>

class ZynObject;
struct IKwZynObject;

/// Describes one runtime class. A class's `rxInit` makes its descriptor, which then lasts as long as the process.
class ZYN_API ZynClass {
 public:
  using Factory = ZynObject* (*)(IKwZynObject* implementation);

  static constexpr std::uint32_t kFlagsWithFactory = 0xFFFFF;
  static constexpr std::uint32_t kFlagsWithoutFactory = 0xFFFF;

  /// The head of the list of all descriptors: the class that registered last.
  static ZynClass* g_pDesc;

  ZynClass(const char* name, std::size_t instanceSize, std::uint32_t flags, Factory factory, ZynClass* parent,
           const GUID& classId, const GUID& moduleId, ZynClass* extra);

  /// Makes a descriptor, stores it in `descriptor` and puts it on the list, unless `descriptor` is set already.
  /// `parent` is the parent's `gpDesc` itself, which may be set later.
  static void registerOnce(ZynClass*& descriptor, const char* name, std::size_t instanceSize, Factory factory,
                           ZynClass*& parent, const GUID& classId);

  const char* name() const { return name_; }
  std::size_t instanceSize() const { return instanceSize_; }
  std::uint32_t flags() const { return flags_; }
  /// The class's `CreateObject`; null for a class that cannot be made.
  Factory factory() const { return factory_; }
  /// Null for the root, and while the parent has not registered.
  ZynClass* parent() const { return lateParent_ ? *lateParent_ : parent_; }
  /// The id of the implementation class, which several wrapper classes may share.
  const GUID& classId() const { return classId_; }
  const GUID& moduleId() const { return moduleId_; }
  ZynClass* extra() const { return extra_; }
  ZynClass* next() const { return next_; }

  /// True for the class itself too; false for a null descriptor.
  bool isDerivedFrom(const ZynClass* ancestor) const;

 private:
  const char* name_;
  std::size_t instanceSize_;
  std::uint32_t flags_;
  Factory factory_;
  ZynClass* parent_;
  ZynClass* const* lateParent_ = nullptr;
  GUID classId_;
  GUID moduleId_;
  ZynClass* extra_;
  ZynClass* next_ = nullptr;
};

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are class names

/// The members of a runtime class that has no factory.
#define ZYN_DECLARE_ABSTRACT_CLASS(Class)                                                                      \
  static ZynClass* gpDesc;                                                                                     \
  static void rxInit();                                                                                        \
  static ZynClass* desc() { return gpDesc; }                                                                   \
  static Class* cast(const ZynObject* object) {                                                                \
    return object && object->isKindOf(gpDesc) ? static_cast<Class*>(const_cast<ZynObject*>(object)) : nullptr; \
  }                                                                                                            \
  ZynClass* isA() const override;

/// The members of a runtime class. `CreateObject` wraps the implementation, or a new one when it is given none.
#define ZYN_DECLARE_CLASS(Class)    \
  ZYN_DECLARE_ABSTRACT_CLASS(Class) \
  static ZynObject* CreateObject(IKwZynObject* implementation);

#define ZYN_DEFINE_DESCRIPTOR(Class, Parent, classId, factory) \
  ZynClass* Class::gpDesc = nullptr;                           \
  ZynClass* Class::isA() const { return gpDesc; }              \
  void Class::rxInit() { ZynClass::registerOnce(gpDesc, #Class, sizeof(Class), factory, Parent::gpDesc, classId); }

#define ZYN_DEFINE_ABSTRACT_CLASS(Class, Parent, classId) ZYN_DEFINE_DESCRIPTOR(Class, Parent, classId, nullptr)

#define ZYN_DEFINE_CLASS(Class, Parent, classId)               \
  ZYN_DEFINE_DESCRIPTOR(Class, Parent, classId, &CreateObject) \
  ZynObject* Class::CreateObject(IKwZynObject* implementation) { return new (std::nothrow) Class(implementation); }

// NOLINTEND(bugprone-macro-parentheses)
