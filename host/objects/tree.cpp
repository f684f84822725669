#include "host/objects/tree.h"

#include <algorithm>

#include "host/objects/database.h"
#include "host/objects/ids.h"
#include "host/objects/importer.h"
#include "host/objects/object_extras.h"
#include "host/objects/session.h"

namespace zynhost {
namespace {

/// Calls `visit(Ref<Object>&)` for every part. It passes over the items, so that it costs the same for a container of
/// any size.
template <class Visit>
class PartVisitor final : public Archive {
 public:
  explicit PartVisitor(const Visit& visit) : Archive(Mode::kVisit), visit_(visit) {}

  void reference(Role role, Ref<Object>& target) override {
    if (role == Role::kPart && target) visit_(target);
  }
  void items(std::vector<Ref<Object>>&) override {}

 private:
  const Visit& visit_;
};

template <class Visit>
void forEachPart(Object& object, const Visit& visit) {
  PartVisitor<Visit> visitor(visit);
  object.fields(visitor);
}

/// Drops what could keep an object alive in a circle, or make its destruction recurse without bound.
class Cutter final : public Archive {
 public:
  Cutter() : Archive(Mode::kVisit) {}

  void reference(Role role, Ref<Object>& target) override {
    if (role == Role::kLink) target = nullptr;
  }
  void items(std::vector<Ref<Object>>& items) override {
    for (const Ref<Object>& item : items) forgetHolder(item.get());
    items = {};
  }
};

}  // namespace

void forgetHolder(Object* part) {
  if (part) Tree::forgetHolder(*part);
}

std::vector<Ref<Object>> partsOf(Object& object) {
  std::vector<Ref<Object>> parts;
  forEachPart(object, [&](Ref<Object>& part) { parts.push_back(part); });
  return parts;
}

std::vector<Ref<Object>> subtreeOf(Object& root) {
  std::vector<Ref<Object>> objects{&root};
  for (std::size_t next = 0; next < objects.size(); ++next) {
    forEachReference(*objects[next], [&](Role role, Ref<Object>& target) {
      if (role != Role::kLink) objects.push_back(target);
    });
  }
  return objects;
}

bool ownersLeadTo(const Object& object, const Object* start) {
  while (start && start != &object) start = start->owner();
  return start != nullptr;
}

bool linksOutOfAnyDrawing(Object& object) {
  bool found = false;
  forEachReference(object, [&](Role role, Ref<Object>& target) { found |= role == Role::kLink && !target->drawing(); });
  return found;
}

void Tree::setHolder(Object& object, Object* holder, Arrival arrival) {
  object.holder_ = holder;
  Database* destination = holder ? holder->drawing_ : nullptr;
  if (object.drawing_ == destination) return;
  if (object.drawing_) leave(object);
  if (destination) enter(object, *destination, arrival);
}

void Tree::settleParts(Object& object, Arrival arrival, const std::vector<Ref<Object>>& before) {
  for (const Ref<Object>& part : before) part->holder_ = nullptr;

  forEachPart(object, [&](Ref<Object>& part) {
    if (part->holder_ || object.isWithin(*part) || ownersLeadTo(*part, &object)) part = part->cloned();
    setHolder(*part, &object, arrival);
  });

  for (const Ref<Object>& part : before) {
    if (!part->holder_) setHolder(*part, nullptr, arrival);
  }
  object.markStale();
}

void Tree::enter(Object& root, Database& drawing, Arrival arrival) {
  std::vector<Object*> waiting;
  for (Object* object = &root; object;) {
    if (arrival == Arrival::kNew && (object->hasBeenInDrawing_ || !drawing.isFreeHandle(object->handle_))) {
      if (Session* session = Session::current()) session->journal().noteReentry(*object);
      setHandle(*object, newHandle());
    }
    object->drawing_ = &drawing;
    drawing.noteArrival(*object);
    object->hasBeenInDrawing_ = true;
    // What an abort withdrew comes back when it is added again.
    if (object->withdrawn_ && arrival == Arrival::kNew) restoreAlive(*object, true);
    object->withdrawn_ = false;
    const std::uint32_t resident = object->carriesResidentBit() ? kObjFlagInDatabase : 0;
    object->setState((object->state_ & ~kObjFlagExpired) | resident);

    forEachReference(*object, [&](Role role, Ref<Object>& target) {
      if (role != Role::kLink) {
        waiting.push_back(target.get());
      } else if (isForeign(*target, drawing)) {
        target = Importer::counterpartIn(drawing, *target);
      }
    });
    if (arrival == Arrival::kNew) object->enteredDrawing();

    object = waiting.empty() ? nullptr : waiting.back();
    if (object) waiting.pop_back();
  }
}

void Tree::leave(Object& root) {
  Database& drawing = *root.drawing_;
  const std::vector<Ref<Object>> objects = subtreeOf(root);
  for (const Ref<Object>& object : objects) {
    drawing.noteDeparture(*object);
    object->drawing_ = nullptr;
    object->setState(object->state_ & ~kObjFlagInDatabase);
  }
  // Only the drawing's end would cut a circle.
  for (const Ref<Object>& object : objects) {
    if (linksOutOfAnyDrawing(*object)) drawing.keepToCut(*object);
  }
}

void Tree::expire(const std::vector<Ref<Object>>& objects) {
  Cutter cutter;
  for (const Ref<Object>& object : objects) {
    object->fields(cutter);
    object->markStale();
    Database* const drawing = std::exchange(object->drawing_, nullptr);
    // It is no longer open, and what its wrappers had still to commit has nowhere to go.
    object->clearStateBits(kObjFlagInDatabase | kObjFlagNewUncommitted | kObjFlagEraseChanged | kObjFlagModified |
                           kOpenStateBits);
    object->setState(object->state_ | kObjFlagExpired);
    ZynDbStub* const stub = std::exchange(object->stub_, nullptr);
    endStub(stub);
    if (drawing && !drawing->isEnding()) {
      drawing->keepEndedStub(stub);
    } else {
      spareStub(stub);
    }
  }
}

void Tree::setFiledIdentity(Object& object, Object* holder, std::int32_t handle, bool alive) {
  object.holder_ = holder;
  object.handle_ = handle;
  restoreAlive(object, alive);
}

void Tree::setHandle(Object& object, std::int32_t handle) {
  object.handle_ = handle;
  if (object.stub_) object.stub_->handle = handle;
  if (object.drawing_) object.drawing_->noteNewHandles();
}

void Tree::restoreAlive(Object& object, bool alive) {
  object.setState(alive ? object.state_ | kObjFlagAlive : object.state_ & ~kObjFlagAlive);
}

Object* Tree::originalOf(const Object& snapshot) {
  return snapshot.extras_ ? snapshot.extras_->original.get() : nullptr;
}

}  // namespace zynhost
