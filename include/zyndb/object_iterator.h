#pragma once

#include <cstdint>

#include <platform/runtime/zyn_object.h>
#include <zyndb/object_id.h>

class ZynDbEntity;

/// Walks the attributes of a block reference, which makes it; the caller deletes it. A copy walks on by itself.
class ZYN_API ZynDbObjectIterator : public ZynObject {
 public:
  ZYN_DECLARE_ABSTRACT_CLASS(ZynDbObjectIterator)

  /// Is done from the start.
  ZynDbObjectIterator() = default;

  bool done() const { return !current_; }
  /// Always goes forward. Over attributes it does not skip the erased ones either: ask `isErased`.
  void step(bool forward = true, bool skipErased = true);

  /// The item, which is not opened and stays its holder's. Both answer null once the iterator is done, and for an item
  /// that stands in a database by itself, as an attribute does not.
  ZynDbEntity* entity() const;
  ZynDbObjectId objectId() const;

 protected:
  /// Stands on the item at `position` of a host container or object collection. With `walkAll`, no step over a
  /// collection skips an item.
  ZynDbObjectIterator(IUnknown* items, std::uint32_t position, bool walkAll);

 private:
  friend class ZynDbBlockReference;

  ZynObject* currentWrapper() const;

  std::uint32_t position_ = 0;
  Ref<IUnknown> items_;
  Ref<IKwZynObject> current_;
  bool walkAll_ = false;
};
