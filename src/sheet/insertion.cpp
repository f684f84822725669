/*
 * Reads a drawing from a file and brings a block reference from it onto a sheet of another
 * drawing. The reference first takes on the receiver's settings, then it is copied together with
 * its block, and a fixup object places the copies while the receiver's clone modes are on.
 */
#include "src/sheet/insertion.h"

#include <platform/interfaces/drawable.h>
#include <platform/interfaces/entity.h>
#include <platform/interfaces/sheet_marks.h>
#include <platform/interfaces/values.h>

#include "src/core/access.h"
#include "src/core/creation.h"
#include "src/sheet/sheet_objects.h"

namespace {

/// Both of a drawing's clone modes are on for as long as this lives.
class CloneModesOn {
 public:
  explicit CloneModesOn(const Ref<IKwDatabase>& drawing)
      : options_(fetch(drawing, &IKwDatabase::getCloneOptions), Plenk::kNotAvailable) {
    set(kCloneModeOn, kCloneModeOn);
  }
  // A copy would put the old modes back twice, the first time while the other object still needs
  // them on.
  CloneModesOn(const CloneModesOn&) = delete;
  CloneModesOn& operator=(const CloneModesOn&) = delete;
  ~CloneModesOn() { set(first_, second_); }

 private:
  void set(long first, long second) const {
    options_.call(&IKwDbCloneOptions::setFirstMode, first);
    options_.call(&IKwDbCloneOptions::setSecondMode, second);
  }

  // Members are initialised in the order of declaration: the access must stand before the two old
  // modes, which are read through it, and both are read before the constructor's body turns the
  // modes on.
  const Access<IKwDbCloneOptions> options_;
  const long first_ = options_.value(&IKwDbCloneOptions::getFirstMode);
  const long second_ = options_.value(&IKwDbCloneOptions::getSecondMode);
};

// This changes the part in its own drawing, before it is copied, so that the copy already carries
// the receiver's settings.
void takeCurrentSettings(const Reference& part, const Ref<IKwDatabase>& drawing) {
  if (const auto properties = fetch(query<IKwDbEntity>(part), &IKwDbEntity::getAttribData)) {
    properties->setColorObject(fetch(drawing, &IKwDatabase::getCurrentColor).get());
    properties->setLayerRecord(fetch(drawing, &IKwDatabase::getCurrentLayer).get());
    properties->setLinetypeRecord(fetch(drawing, &IKwDatabase::getCurrentLinetype).get());
  }
  if (const auto drawable = query<IKwDrawable>(part)) drawable->regenerate();
}

}  // namespace

PartFile::PartFile(const wchar_t* path) : drawing_(createDatabaseImpl()) {
  if (drawing_) drawing_->readFile(Bstr(path).get(), 0);
}

Ref<IKwHostDatabase> PartFile::copyWithBlock(const Reference& part) const {
  const auto objects = createDbObjectCollection();
  if (!objects) return nullptr;
  if (const auto block = query<IKwDbObject>(blockOf(part))) {
    block->setStateBits(kObjFlagAlive);
    objects->append(block.get(), 0);
  }
  objects->append(query<IKwDbObject>(part).get(), 0);
  Ref<IKwHostDatabase> copies;
  drawing_->copyObjects(objects.get(), copies.put());
  return copies;
}

Plenk::ErrorStatus PartFile::insert(const Reference& part, const Ref<IKwDbPaperTableRecord>& sheet) const {
  const auto receiver = drawingOf(sheet);
  const auto fixup = createObject80();
  if (!receiver || !fixup) return Plenk::kNotAvailable;
  takeCurrentSettings(part, receiver);

  // Lives until the return, so the modes are on during both the copying and the run of the fixup.
  const CloneModesOn modes(receiver);
  fixup->setDatabase(receiver.get());
  fixup->setSheet(sheet.get());
  fixup->setCloneResult(copyWithBlock(part).get());
  if (markOf(part, kTypeIdMark) == kTypeParameterTable) {
    receiver->setInsertModeA(kCloneModeOn);
    receiver->setInsertModeB(kCloneModeOn);
  }
  return succeeded(fixup->run()) ? Plenk::kOk : Plenk::kNotAvailable;
}
