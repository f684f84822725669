#pragma once

#include <cstdint>

#include <platform/runtime/zyn_object.h>
#include <zyndb/object_id.h>
#include <zyndb/types.h>

class ZynDbObject;
struct IKwDbContainer;
struct IKwDbObject;

/// The walk that the iterators of tables and of block records share. `newIterator` makes one, standing on its first
/// item, and the caller deletes it. Asking an iterator that is done for its item answers `kNotAvailable`.
class ZYN_API ZynDbContainerIterator {
 public:
  ZynDbContainerIterator(const ZynDbContainerIterator& other);
  ZynDbContainerIterator& operator=(const ZynDbContainerIterator& other);
  virtual ~ZynDbContainerIterator();

  bool done() const { return !current_; }
  /// The iterator has already moved on to the following item in its last direction, so a step that turns round still
  /// arrives there.
  void step(bool forward = true, bool skipDeleted = true);
  /// Goes to the item, erased or not, facing forward. `kNotAvailable`, and no move, when it is not in the container.
  Plenk::ErrorStatus seek(ZynDbObjectId id);

 protected:
  ZynDbContainerIterator(const ZynDbObject& container, bool atBeginning, bool skipDeleted);

  Plenk::ErrorStatus seekObject(const ZynDbObject* object);
  Plenk::ErrorStatus getCurrentId(ZynDbObjectId& id) const;
  /// An erased item is handed out without being opened. One whose drawing has ended, or has been read over, since the
  /// iterator came to it is not handed out: `kNotAvailable`, as its id answers.
  template <class Wrapper>
  Plenk::ErrorStatus openCurrent(Wrapper*& wrapper, ZynDb::OpenMode mode) const {
    ZynDbObject* current = openCurrent(mode);
    if (current) wrapper = static_cast<Wrapper*>(current);
    return current ? Plenk::kOk : Plenk::kNotAvailable;
  }

 private:
  ZynDbObject* openCurrent(ZynDb::OpenMode mode) const;

  std::uint32_t position_ = 0;
  Ref<IKwDbContainer> container_;
  /// The current item as the container hands it out, whose state opening it tests and sets.
  Ref<IKwDbObject> currentCore_;
  Ref<IKwZynObject> current_;
};
