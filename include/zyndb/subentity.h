#pragma once

#include <utility>

#include <zyndb/array.h>
#include <zyndb/object_id.h>

/// Names a piece of an entity by its kind and its index. The kind is a number, or a runtime class.
class ZynDbSubentId {
 public:
  /// The type of a sub-entity whose kind is `typeClass()`.
  static constexpr unsigned long kTypeByClass = 5;

  constexpr ZynDbSubentId() = default;
  constexpr ZynDbSubentId(unsigned long type, int index) : type_(type), index_(index) {}
  // As a template it yields to the form above, so that a literal 0 means the type 0 and not a null class.
  template <class = void>
  constexpr ZynDbSubentId(ZynClass* typeClass, int index) : type_(kTypeByClass), index_(index), typeClass_(typeClass) {}

  constexpr bool operator==(const ZynDbSubentId&) const = default;

  constexpr unsigned long type() const { return type_; }
  constexpr int index() const { return index_; }
  constexpr ZynClass* typeClass() const { return typeClass_; }

  /// Any type but `kTypeByClass` clears the class.
  constexpr void setType(unsigned long type) {
    type_ = type;
    if (type != kTypeByClass) typeClass_ = nullptr;
  }
  constexpr void setIndex(int index) { index_ = index; }
  /// A class makes the type `kTypeByClass`; a null one leaves the type as it is.
  constexpr void setTypeClass(ZynClass* typeClass) {
    typeClass_ = typeClass;
    if (typeClass) type_ = kTypeByClass;
  }

 private:
  unsigned long type_ = 0;
  int index_ = 0;
  ZynClass* typeClass_ = nullptr;
};

/// A sub-entity, with the ids of the nested objects through which it is reached.
class ZynDbFullSubentPath {
 public:
  ZynDbFullSubentPath() = default;
  ZynDbFullSubentPath(unsigned long type, int index) : subentId_(type, index) {}
  ZynDbFullSubentPath(ZynDbObjectId id, unsigned long type, int index) : ids_{id}, subentId_(type, index) {}
  ZynDbFullSubentPath(ZynDbObjectId id, ZynDbSubentId subentId) : ids_{id}, subentId_(subentId) {}
  ZynDbFullSubentPath(ZynArray<ZynDbObjectId> ids, ZynDbSubentId subentId)
      : ids_(std::move(ids)), subentId_(subentId) {}

  ZynArray<ZynDbObjectId>& objectIds() { return ids_; }
  const ZynArray<ZynDbObjectId>& objectIds() const { return ids_; }
  void objectIds(ZynArray<ZynDbObjectId>& out) const { out = ids_; }

  ZynDbSubentId& subentId() { return subentId_; }
  ZynDbSubentId subentId() const { return subentId_; }

 private:
  ZynArray<ZynDbObjectId> ids_;
  ZynDbSubentId subentId_;
};

/// The path with no ids, to the sub-entity of type 0 and index 0.
ZYN_API extern const ZynDbFullSubentPath kNullSubent;
