#include "host/objects/journal.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "host/objects/database.h"
#include "host/objects/session.h"
#include "host/objects/tree.h"

namespace zynhost {

Journal::Pause::Pause() : journal_(Session::current() ? &Session::current()->journal() : nullptr) {
  if (journal_) ++journal_->pauses_;
}

Journal::Pause::~Pause() {
  if (journal_) --journal_->pauses_;
}

// Beyond the greatest mark an object gets an entry for every change, which is slower and just as right.
std::uint8_t Journal::depthMark() const {
  return static_cast<std::uint8_t>(std::min<std::size_t>(depth(), std::numeric_limits<std::uint8_t>::max()));
}

void Journal::begin() { levels_.push_back({entries_.size(), images_.end()}); }

bool Journal::commit() {
  if (levels_.empty()) return false;
  const Level level = levels_.back();
  levels_.pop_back();
  const std::uint8_t mark = depthMark();
  std::for_each(entries_.begin() + static_cast<std::ptrdiff_t>(level.firstEntry), entries_.end(), [&](Entry& entry) {
    if (entry.object && entry.what == Entry::What::kChange) Tree::journalDepth(*entry.object) = mark;
  });
  if (levels_.empty()) dropFrom(level);
  return true;
}

bool Journal::rollBack() {
  if (levels_.empty()) return false;
  const Level level = levels_.back();
  levels_.pop_back();
  ++pauses_;
  for (std::size_t i = entries_.size(); i > level.firstEntry; --i) undo(entries_[i - 1]);
  withdrawDepartures();
  --pauses_;
  dropFrom(level);
  return true;
}

void Journal::dropFrom(const Level& level) {
  entries_.resize(level.firstEntry);
  images_.dropFrom(level.firstImage);
}

void Journal::noteChange(Object& object) {
  if (recording() && Tree::journalDepth(object) != depth()) addImage(object, 0);
}

// An earlier image would not do: the links have to be put back before the object is, or they would be imported again.
void Journal::noteReentry(Object& object) {
  if (recording() && Tree::hasBeenInDrawing(object)) addImage(object, object.handle());
}

void Journal::addImage(Object& object, std::int32_t earlierHandle) {
  std::uint8_t& mark = Tree::journalDepth(object);
  entries_.push_back({&object, Entry::What::kChange, object.isAlive(), mark, earlierHandle, images_.add(object)});
  mark = depthMark();
}

void Journal::noteMove(Object& object, Container* previous, std::size_t place) {
  if (!recording()) return;
  entries_.push_back({.object = &object, .what = Entry::What::kMove, .previous = previous, .place = place});
}

void Journal::noteAwaited(Object& object) {
  if (recording()) entries_.push_back({&object, Entry::What::kAwaited});
}

void Journal::forget(Object& object) {
  for (Entry& entry : entries_) {
    if (entry.object.get() == &object) entry.object = nullptr;
  }
  Tree::journalDepth(object) = 0;
}

bool Journal::owesToAnother(const Database& drawing) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    const Database* earlier = entry.previous ? entry.previous->drawing() : nullptr;
    return entry.what == Entry::What::kMove && entry.object && entry.object->drawing() == &drawing && earlier &&
           earlier != &drawing;
  });
}

void Journal::undo(const Entry& entry) {
  if (!entry.object) return;
  Object& object = *entry.object;
  if (entry.what == Entry::What::kChange) Tree::journalDepth(object) = entry.earlierDepth;
  if (Tree::isExpired(object)) return;

  switch (entry.what) {
    case Entry::What::kChange:
      undoChange(entry, object);
      break;
    case Entry::What::kMove:
      undoMove(entry, object);
      break;
    case Entry::What::kAwaited:
      if (object.hasState(kObjFlagNewUncommitted)) Session::current()->cancelCommit(object);
      break;
  }
}

void Journal::undoChange(const Entry& entry, Object& object) {
  images_.apply(entry.image, object);
  if (entry.earlierHandle != 0) Tree::setHandle(object, entry.earlierHandle);
  // An object whose adding has been undone stays erased, and nobody's.
  const bool hasPlace = object.holder() || object.hasState(kObjFlagNewUncommitted);
  hasPlace ? Tree::restoreAlive(object, entry.wasAlive) : Tree::forgetNamedOwner(object);
}

void Journal::undoMove(const Entry& entry, Object& object) {
  Database* left = object.drawing();
  Container* previous = entry.previous && !Tree::isExpired(*entry.previous) ? entry.previous.get() : nullptr;
  Container::takeBack(object, previous, entry.place);
  if ((previous && !Tree::isWithdrawn(*previous)) || object.hasState(kObjFlagNewUncommitted)) return;
  // A drawing sees to the wrappers of what leaves it. Those of any other object still need a keeper.
  if (!left) {
    Session::current()->cancelCommit(object);
    return;
  }
  departures_.push_back({&object, left});
}

// Only once the rollback is over, since an earlier entry may take something that the object holds back to a drawing.
void Journal::withdrawDepartures() {
  std::vector<Object*> waiting;
  for (const Departure& departure : std::exchange(departures_, {})) {
    for (waiting.push_back(departure.object.get()); !waiting.empty();) {
      Object& object = *waiting.back();
      waiting.pop_back();
      if (object.drawing() || object.hasState(kObjFlagNewUncommitted) || Tree::isExpired(object)) continue;
      Tree::withdraw(object);
      // So that its id reads as erased while the drawing lasts, even where no caller has a wrapper of it, as for what
      // the host has made. Its last wrapper still takes it along.
      if (Tree::hasId(object)) departure.drawing->keepToCut(object);
      forEachReference(object, [&](Role role, Ref<Object>& held) {
        if (role != Role::kLink) waiting.push_back(held.get());
      });
    }
  }
}

}  // namespace zynhost
