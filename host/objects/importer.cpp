#include "host/objects/importer.h"

#include <utility>

#include "host/objects/database.h"
#include "host/objects/tree.h"
#include "host/tables/table.h"

namespace zynhost {

Ref<Object> Importer::counterpartIn(Database& target, Object& foreign) {
  Importer importer(target);
  Ref<Object> found = importer.counterpart(foreign);
  importer.finish();
  return found;
}

Ref<Object> Importer::copy(Object& source) {
  Ref<Object> root = source.cloned();
  std::vector<std::pair<Object*, Object*>> waiting{{&source, root.get()}};
  while (!waiting.empty()) {
    const auto [original, copy] = waiting.back();
    waiting.pop_back();
    sources_.emplace_back(original);
    counterparts_[original] = copy;
    unlinked_.emplace_back(copy);

    const auto originalParts = partsOf(*original);
    const auto copiedParts = partsOf(*copy);
    for (std::size_t i = 0; i < originalParts.size(); ++i) {
      waiting.emplace_back(originalParts[i].get(), copiedParts[i].get());
    }
    if (const Container* container = original->asContainer()) {
      for (Object* item : container->liveItems<Object>()) {
        const Ref<Object> copiedItem = item->cloned();
        if (succeeded(copy->asContainer()->add(*copiedItem))) waiting.emplace_back(item, copiedItem.get());
      }
    }
  }
  return root;
}

Ref<Object> Importer::counterpart(Object& foreign) {
  if (const auto known = counterparts_.find(&foreign); known != counterparts_.end()) return known->second;
  if (!Tree::isForeign(foreign, target_)) return &foreign;

  Record* record = as<Record>(&foreign);
  Table* table = record ? target_.table(record->homeTable()) : nullptr;
  if (!table) return nullptr;
  Record* namesake = table->findLive(record->name());
  if (namesake && namesake->kind() == record->kind()) return namesake;
  return newRecords_.emplace_back(as<Record>(copy(foreign).get()));
}

void Importer::finish() {
  while (!unlinked_.empty()) {
    const Ref<Object> copy = std::move(unlinked_.back());
    unlinked_.pop_back();
    forEachReference(*copy, [&](Role role, Ref<Object>& target) {
      if (role == Role::kLink) target = counterpart(*target);
    });
  }
  for (const Ref<Record>& record : std::exchange(newRecords_, {})) target_.table(record->homeTable())->add(*record);
}

}  // namespace zynhost
