/*
 * Keeps an ordered list of owned objects, moves objects between such lists and walks them by
 * position. A removed item leaves an empty place unless it was the last, so the positions of the
 * others hold, and code that reads `items_` has to expect nulls. `add` takes an object out of its
 * previous container and notes the move in the session's journal where one applies; `takeBack`
 * returns an object to a given container and place.
 */
#include "host/objects/container.h"

#include <algorithm>

#include "host/objects/database.h"
#include "host/objects/session.h"
#include "host/objects/tree.h"

namespace zynhost {

// Items may outlive the container through references held elsewhere, so they must not keep it as
// their holder.
Container::~Container() {
  for (const Ref<Object>& item : items_) forgetHolder(item.get());
}

void Container::fields(Archive& archive) {
  Object::fields(archive);
  archive(current_);
  archive.items(items_);
}

bool Container::isSound() const {
  return Object::isSound() && (!current_ || accepts(*current_)) &&
         std::all_of(items_.begin(), items_.end(), [&](const Ref<Object>& item) { return !item || accepts(*item); });
}

bool Container::accepts(Object& object) const { return !as<Database>(&object); }

HRESULT Container::add(Object& object) {
  if (Tree::isExpired(*this) || Tree::isWithdrawn(*this)) return E_UNEXPECTED;
  Container* previous = object.holder() ? object.holder()->asContainer() : nullptr;
  const bool closesCircle = isWithin(object) || ownersLeadTo(object, this);
  // A container can have parts beside its items.
  const auto isObject = [&](const Ref<Object>& item) { return item.get() == &object; };
  // An object whose holder does not list it as an item is a part of that holder and cannot be
  // moved away.
  const bool isPart = previous ? std::none_of(previous->items_.rbegin(), previous->items_.rend(), isObject)
                               : object.holder() != nullptr;
  if (!accepts(object) || closesCircle || isPart) return E_INVALIDARG;
  if (previous && previous != this && !previous->spares(object, *this)) return E_INVALIDARG;
  Tree::forgetNamedOwner(object);
  if (previous == this) return S_OK;

  // The new reference comes before `vacate` drops the old one, which may be the last that keeps
  // the object alive.
  items_.emplace_back(&object);
  markStale();
  const std::size_t place = previous ? previous->vacate(object) : 0;
  if (Session* session = Tree::isJournaled(*this) || object.drawing() ? Session::current() : nullptr) {
    session->journal().noteMove(object, previous, place);
  }
  Tree::setHolder(object, this, Arrival::kNew);
  return S_OK;
}

void Container::takeBack(Object& object, Container* previous, std::size_t place) {
  if (Container* present = object.holder() ? object.holder()->asContainer() : nullptr) present->vacate(object);
  if (previous) {
    std::vector<Ref<Object>>& items = previous->items_;
    // A container outside any drawing may have been filled again without the journal's knowledge.
    if (place < items.size() && items[place]) place = items.size();
    // The list may have shrunk: taking out the item at index 2 of three pops its place, so putting
    // it back needs a size of 3 again.
    items.resize(std::max(items.size(), place + 1));
    items[place] = &object;
    previous->markStale();
  }
  Tree::setHolder(object, previous, Arrival::kRestored);
}

// The item has to be in the list, since nothing else ends the search. Indexes that run below zero
// wrap to huge values and fail the bounds check.
std::size_t Container::indexOf(const Object& item) const {
  // Items mostly leave in a row: from the end in a rollback, and from beside the last one in a walk.
  for (std::size_t reach = 0;; ++reach) {
    for (const std::size_t index : {items_.size() - 1 - reach, lastVacated_ + reach, lastVacated_ - reach}) {
      if (index < items_.size() && items_[index].get() == &item) return index;
    }
  }
}

std::size_t Container::vacate(const Object& item) {
  const std::size_t index = lastVacated_ = indexOf(item);
  items_[index] = nullptr;
  if (index + 1 == items_.size()) items_.pop_back();
  markStale();
  return index;
}

HRESULT Container::append(IKwDbObject* object, int) {
  Object* item = as<Object>(object);
  return item ? add(*item) : E_INVALIDARG;
}

// Positions count from 1, and 0 means none. With A, an empty place and C, a walk from 2 finds 3
// forwards and 1 backwards.
KwPosition Container::seek(std::uint32_t mask, std::size_t from, int direction) const {
  for (std::size_t at = from; at != 0 && at <= items_.size(); at += direction) {
    const Ref<Object>& item = items_[at - 1];
    if (item && item->hasState(mask)) return static_cast<KwPosition>(at);
  }
  return 0;
}

// The position moves on to another filled place before the item is handed out, so the caller may
// remove the item and go on. That place is sought without `mask`, so a position other than 0 does
// not promise another match.
HRESULT Container::fetchAt(std::uint32_t mask, KwPosition* position, int direction, IKwDbObject** out) const {
  const KwPosition at = seek(mask, *position, direction);
  *position = at != 0 ? seek(0, at + direction, direction) : 0;
  return handOut(at != 0 ? items_[at - 1].get() : nullptr, out);
}

HRESULT Container::headPositionFiltered(std::uint32_t mask, KwPosition* out) {
  return answer(seek(mask, 1, kForward), out);
}

HRESULT Container::tailPositionFiltered(std::uint32_t mask, KwPosition* out) {
  return answer(seek(mask, items_.size(), kBack), out);
}

HRESULT Container::nextItemFiltered(std::uint32_t mask, KwPosition* position, IKwDbObject** out) {
  return fetchAt(mask, position, kForward, out);
}

HRESULT Container::previousItemFiltered(std::uint32_t mask, KwPosition* position, IKwDbObject** out) {
  return fetchAt(mask, position, kBack, out);
}

HRESULT Container::countFiltered(std::uint32_t mask, int* out) {
  const auto matches = [&](const Ref<Object>& item) { return item && item->hasState(mask); };
  return answer(static_cast<int>(std::count_if(items_.begin(), items_.end(), matches)), out);
}

HRESULT Container::find(IKwDbObject* object, KwPosition start, KwPosition* out) {
  const Object* wanted = as<Object>(object);
  // The place at `start` is looked at too, and a `start` of 0 finds nothing.
  KwPosition at = seek(0, start, kForward);
  while (at != 0 && items_[at - 1].get() != wanted) at = seek(0, at + 1, kForward);
  return answer(at, out);
}

HRESULT Container::setCurrentItem(IKwDbObject* item) {
  Object* object = as<Object>(item);
  // One whose drawing has gone would come back as a copy.
  return object && !Tree::isExpired(*object) && accepts(*object) ? relink(current_, object) : E_INVALIDARG;
}

}  // namespace zynhost
