/*
 * Brings objects into another drawing in two stages. Copying clones a source with its parts and
 * live items, notes which clone stands for which original, and queues the clone with its links
 * still leading to the source. `finish` then follows those links, brings the records they need,
 * turns each link to its counterpart, and only then adds the new records to the target's tables.
 */
#include "host/objects/importer.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include <platform/text/compare.h>

#include "host/objects/database.h"
#include "host/objects/tree.h"
#include "host/sheet/data_table.h"
#include "host/sheet/sheet.h"
#include "host/tables/table.h"

namespace zynhost {

Ref<Object> Importer::counterpartIn(Database& target, Object& foreign) {
  Importer importer(target);
  importer.bring(foreign);
  importer.finish();
  return importer.counterpart(foreign);
}

Ref<Object> Importer::copy(Object& source) {
  Ref<Object> clone = source.cloned();
  complete(source, *clone);
  return clone;
}

void Importer::complete(Object& source, Object& clone) {
  const Sheet* sheet = as<Sheet>(&source);
  // With its copy remembered here, `bring` later finds the block already known, and neither
  // matches it by name nor lists it among the new records.
  if (sheet && sheet->block() && !counterparts_.contains(sheet->block())) copy(*sheet->block());

  std::vector<std::pair<Object*, Object*>> waiting{{&source, &clone}};
  while (!waiting.empty()) {
    const auto [original, copy] = waiting.back();
    waiting.pop_back();
    remember(*original, *copy);
    unlinked_.emplace_back(copy);

    const auto originalParts = partsOf(*original);
    const auto copiedParts = partsOf(*copy);
    // Parts pair up by position: with three originals and two copies, the third gets no
    // counterpart here.
    for (std::size_t i = 0; i < std::min(originalParts.size(), copiedParts.size()); ++i) {
      waiting.emplace_back(originalParts[i].get(), copiedParts[i].get());
    }
    if (const Container* container = copy->asContainer() ? original->asContainer() : nullptr) {
      for (Object* item : container->liveItems<Object>()) {
        const Ref<Object> copiedItem = item->cloned();
        if (succeeded(copy->asContainer()->add(*copiedItem))) waiting.emplace_back(item, copiedItem.get());
      }
    }
  }
}

bool Importer::bring(Object& source) {
  const Record* record = Tree::isForeign(source, target_) ? as<Record>(&source) : nullptr;
  const Table* table = record ? target_.table(record->homeTable()) : nullptr;
  if (!table) return false;
  if (counterparts_.contains(&source)) return true;

  if (Record* namesake = namesakeOf(*record, *table)) {
    remember(source, *namesake);
  } else {
    // `copy` remembers the source before any link of the copy is followed, so two records that
    // link to each other are copied once each.
    const Ref<Object> copied = copy(source);
    // An erased record stands for no name, and comes as it is.
    Tree::restoreAlive(*copied, record->isAlive());
    newRecords_.emplace_back(as<Record>(copied.get()));
  }
  return true;
}

Record* Importer::namesakeOf(const Record& record, const Table& table) const {
  if (!record.isAlive() || record.name().empty()) return nullptr;
  const auto fits = [&](const Record* candidate) {
    return candidate != unmatched_ && candidate->kind() == record.kind();
  };
  Record* present = table.findLive(record.name());
  if (present) return fits(present) ? present : nullptr;
  // New records enter their table only in `finish`, so the lookup above misses them. If "Walls" is
  // waiting here, a second source's "WALLS" of the same kind and table shares its copy.
  for (const Ref<Record>& coming : newRecords_) {
    if (coming->isAlive() && coming->homeTable() == record.homeTable() &&
        zyn::equalsIgnoringCase(coming->name(), record.name()) && fits(coming.get())) {
      return coming.get();
    }
  }
  return nullptr;
}

void Importer::finish() {
  std::vector<Ref<Object>> dataTables;
  // All records first, since a link may lead to something within one.
  // NOLINTNEXTLINE(modernize-loop-convert): the list grows meanwhile
  for (std::size_t next = 0; next < unlinked_.size(); ++next) {
    // `bring` and `copy` append to `unlinked_`, so what they add is visited in turn, and the loop
    // ends once a pass over the last copy brings nothing new.
    forEachReference(*unlinked_[next], [&](Role role, Ref<Object>& target) {
      if (role != Role::kLink || bring(*target) || !as<DataTable>(target.get())) return;
      if (!counterpart(*target)) dataTables.push_back(copy(*target));
    });
  }
  for (const Ref<Object>& copy : std::exchange(unlinked_, {})) {
    forEachReference(*copy, [&](Role role, Ref<Object>& target) {
      if (role == Role::kLink) target = counterpart(*target);
    });
  }
  // The links already lead into the target when a record enters its table.
  for (const Ref<Record>& record : std::exchange(newRecords_, {})) target_.table(record->homeTable())->add(*record);
  for (const Ref<Object>& table : dataTables) target_.looseObjects().add(*table);
}

std::vector<Ref<Object>> Importer::copyAll(const std::vector<Object*>& sources) {
  std::vector<Ref<Object>> copies;
  copies.reserve(sources.size());
  for (Object* source : sources) copies.push_back(copy(*source));
  finish();
  return copies;
}

void Importer::remember(Object& source, Object& counterpart) {
  sources_.emplace_back(&source);
  // `emplace` keeps an earlier entry: a source copied twice yields two copies, and links to it go
  // to the first.
  counterparts_.emplace(&source, &counterpart);
}

Ref<Object> Importer::counterpart(Object& source) const {
  // A known source gives its counterpart, an unknown foreign one null, and an object that is not
  // foreign stands for itself.
  if (const auto known = counterparts_.find(&source); known != counterparts_.end()) return known->second;
  return Tree::isForeign(source, target_) ? nullptr : &source;
}

}  // namespace zynhost
