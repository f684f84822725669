#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include <platform/runtime/block_heap.h>

#include "host/objects/container.h"
#include "host/objects/field_image.h"

namespace zynhost {

/// What the open transactions of a thread would have to undo. It holds an entry for each object that has changed or
/// moved, and nothing for the others.
class Journal {
 public:
  /// Leaves out of the journal what happens while it lives, such as the making of a new drawing.
  class Pause {
   public:
    Pause();
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;
    ~Pause();

   private:
    Journal* journal_;
  };

  std::size_t depth() const { return levels_.size(); }
  void begin();
  /// Each ends the innermost transaction, and answers false when there is none. What `commit` keeps can still be undone
  /// by the transaction around it.
  bool commit();
  bool rollBack();

  /// Comes before the change.
  void noteChange(Object& object);
  /// Comes before an object that has been in a drawing gets the handle and the links that it needs in the next one.
  void noteReentry(Object& object);
  void noteMove(Object& object, Container* previous, std::size_t place);
  /// The object has been added, and waits for its commit.
  void noteAwaited(Object& object);
  /// The earlier fields of the object no longer mean anything.
  void forget(Object& object);
  /// Whether an abort would take something that is in the drawing back to another one.
  bool owesToAnother(const Database& drawing) const;

 private:
  struct Entry {
    enum class What : std::uint8_t { kChange, kMove, kAwaited };

    Ref<Object> object;
    What what;
    bool wasAlive = true;
    std::uint8_t earlierDepth = 0;
    /// Set when the change gives the object another one.
    std::int32_t earlierHandle = 0;
    FieldImages::Place image;
    Ref<Container> previous;
    std::size_t place = 0;
  };
  struct Level {
    std::size_t firstEntry;
    FieldImages::Place firstImage;
  };

  bool recording() const { return !levels_.empty() && pauses_ == 0; }
  std::uint8_t depthMark() const;
  void addImage(Object& object, std::int32_t earlierHandle);
  /// An object that a rollback has taken out of a drawing.
  struct Departure {
    Ref<Object> object;
    Database* drawing;
  };

  void undo(const Entry& entry);
  void undoChange(const Entry& entry, Object& object);
  void undoMove(const Entry& entry, Object& object);
  void withdrawDepartures();
  void dropFrom(const Level& level);

  std::vector<Level> levels_;
  std::deque<Entry, zyn::BlockAllocator<Entry>> entries_;
  FieldImages images_{FieldImages::Use::kRestoring};
  std::vector<Departure> departures_;
  int pauses_ = 0;
};

}  // namespace zynhost
