#pragma once

#include <cstdint>
#include <vector>

#include "host/objects/object.h"

namespace zynhost {

/// Calls `visit(Role, Ref<Object>&)` for every object that a field of `object` holds. It may replace a link.
template <class Visit>
void forEachReference(Object& object, Visit visit) {
  class Visitor final : public Archive {
   public:
    explicit Visitor(Visit& visit) : Archive(Mode::kVisit), visit_(visit) {}

    void reference(Role role, Ref<Object>& target) override {
      if (target) visit_(role, target);
    }
    void items(std::vector<Ref<Object>>& items) override {
      for (Ref<Object>& item : items) reference(Role::kItem, item);
    }

   private:
    Visit& visit_;
  };
  Visitor visitor(visit);
  object.fields(visitor);
}

/// The parts of an object, without its items.
std::vector<Ref<Object>> partsOf(Object& object);
/// The object and all that it holds at any depth, erased or not, holders first.
std::vector<Ref<Object>> subtreeOf(Object& root);

/// Whether following the owners from `start`, which may be null, leads to the object. Nothing may come to own itself.
bool ownersLeadTo(const Object& object, const Object* start);
/// Whether the object has a link to one that is in no drawing. Such a link may close a circle.
bool linksOutOfAnyDrawing(Object& object);

/// Why objects come into a drawing.
enum class Arrival {
  kNew,       ///< They get handles that are free there, and the drawing's defaults.
  kRestored,  ///< From a file or by a rollback: they stay as they are.
};

/// The moves of objects into, within and out of drawings. Containers, the journal and the files are built on these, and
/// nothing else reaches into an `Object`.
class Tree {
 public:
  /// Makes `holder` the object's holder, or nothing when it is null, and takes its subtree into the holder's drawing.
  static void setHolder(Object& object, Object* holder, Arrival arrival);
  /// Runs an edit of the object's parts, then takes in the new ones and lets go of those that it dropped.
  template <class Edit>
  static void editParts(Object& object, Arrival arrival, const Edit& edit) {
    const std::vector<Ref<Object>> before = partsOf(object);
    edit();
    settleParts(object, arrival, before);
  }
  /// What `editParts` does after the edit of an object that is in no drawing, where every new part has been made its
  /// own and no part that it dropped still names it as its holder.
  static void settleOwnParts(Object& object) { object.markStale(); }

  /// Cuts the objects off from their drawing, their ids and each other. Wrappers that are left stay safe to use.
  static void expire(const std::vector<Ref<Object>>& objects);
  static void deleteWrappers(Object& object);
  static bool hasWrappers(const Object& object);
  static bool hasBeenInDrawing(const Object& object) { return object.hasBeenInDrawing_; }
  static bool hasId(const Object& object) { return object.stub_ != nullptr; }
  static bool isExpired(const Object& object) { return object.hasState(kObjFlagExpired); }
  /// Erases an object that an abort has taken out of its drawing, for good: it takes no new items, and its alive bit
  /// stays clear until it is added again.
  static void withdraw(Object& object) {
    object.withdrawn_ = true;
    restoreAlive(object, false);
  }
  static bool isWithdrawn(const Object& object) { return object.withdrawn_; }
  /// Whether a link to `target` from within `drawing` has to be replaced.
  static bool isForeign(const Object& target, const Database& drawing) {
    return target.hasState(kObjFlagExpired) || (target.drawing_ && target.drawing_ != &drawing);
  }

  static void setKind(Object& object, KindIndex kind) { object.kind_ = kind; }
  static void setRoot(Object& object, Database* drawing) { object.drawing_ = drawing; }
  static void setFiledIdentity(Object& object, Object* holder, std::int32_t handle, bool alive);
  /// Names the holder of an object that is kept outside the fields, and so is in no drawing.
  static void lend(Object& object, Object& holder) { object.holder_ = &holder; }
  static void forgetHolder(Object& object) { object.holder_ = nullptr; }
  static void forgetNamedOwner(Object& object) {
    if (object.namedOwner_) object.change(object.namedOwner_, nullptr);
  }
  /// Whether an abort has to put the object back: it is in a drawing, has been in one, or is on its way into one.
  static bool isJournaled(const Object& object) {
    for (const Object* step = &object; step; step = step->holder_) {
      if (step->drawing_ || step->hasBeenInDrawing_ || step->hasState(kObjFlagNewUncommitted)) return true;
    }
    return false;
  }
  static void setHandle(Object& object, std::int32_t handle);
  /// Sets the alive bit without telling the journal.
  static void restoreAlive(Object& object, bool alive);
  static std::uint8_t& journalDepth(Object& object) { return object.journalDepth_; }
  /// The object of which this one is a snapshot, or null.
  static Object* originalOf(const Object& snapshot);

 private:
  static void settleParts(Object& object, Arrival arrival, const std::vector<Ref<Object>>& before);
  static void enter(Object& root, Database& drawing, Arrival arrival);
  static void leave(Object& root);
};

}  // namespace zynhost
