// Copying out of a drawing and into one.

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "host/objects/database.h"
#include "host/objects/importer.h"
#include "host/objects/journal.h"
#include "host/objects/lists.h"
#include "host/sheet/sheet.h"
#include "host/tables/block.h"

namespace zynhost {
namespace {

/// The live objects of a collection in their order, each once, and with a table or the drawing's dictionary standing
/// for its items.
std::vector<Object*> liveObjectsOf(IKwDbObjColl& collection) {
  std::vector<Object*> objects;
  std::unordered_set<Object*> seen;
  for (const Ref<IKwDbObject>& item : itemsOf(&collection)) {
    auto* listed = as<Object>(item.get());
    if (!listed || !listed->isAlive() || as<Database>(listed)) continue;
    const Container* fixed = as<Table>(listed) || as<Database>(listed->holder()) ? listed->asContainer() : nullptr;
    for (Object* object : fixed ? fixed->liveItems<Object>() : std::vector{listed}) {
      if (seen.insert(object).second) objects.push_back(object);
    }
  }
  return objects;
}

/// Leaves out the objects that are copied with another of them.
std::vector<Object*> outermostOf(std::vector<Object*> objects) {
  const std::unordered_set<Object*> all(objects.begin(), objects.end());
  std::erase_if(objects, [&](const Object* object) {
    Object* holder = object->holder();
    while (holder && !all.contains(holder)) holder = holder->holder();
    return holder != nullptr;
  });
  return objects;
}

/// All records but the sheets and their blocks.
std::vector<Record*> sharedRecordsOf(const Database& drawing) {
  std::vector<Record*> records;
  for (std::size_t i = 0; i < kDrawingTableCount; ++i) {
    const std::vector<Record*> ofTable = drawing.table(static_cast<TableId>(i))->liveItems<Record>();
    records.insert(records.end(), ofTable.begin(), ofTable.end());
  }
  for (Sheet* sheet : drawing.table(TableId::kSheets)->liveItems<Sheet>()) {
    std::erase(records, sheet);
    std::erase(records, sheet->block());
  }
  return records;
}

}  // namespace

HRESULT Database::copyObjects(IKwDbObjColl* objects, IKwHostDatabase** out) {
  if (!objects) return E_POINTER;
  const Journal::Pause pause;
  const Ref<Database> drawing = make<Database>();
  Importer importer(*drawing);

  std::vector<Object*> sources = outermostOf(liveObjectsOf(*objects));
  std::erase_if(sources, [&](Object* source) { return importer.bring(*source); });
  importer.finish();
  const std::vector<Ref<Object>> copies = importer.copyAll(sources);

  // Only now, so that layer "0" and the standard styles are those of the source.
  drawing->buildDefaultContents();
  for (const Ref<Object>& copy : copies) {
    const Record* record = as<Record>(copy.get());
    Container* place = record ? static_cast<Container*>(drawing->table(record->homeTable())) : drawing->currentSpace();
    if (!place || failed(place->add(*copy))) drawing->contents_.namedObjects->add(*copy);
  }
  return handOut(drawing, out);
}

HRESULT Database::insertDatabase(IKwHostDatabase* source, IKwDbObjColl*, IKwDbObjColl*, int) {
  const Database* other = as<Database>(source);
  Block* space = currentSpace();
  if (!other || !space) return E_INVALIDARG;

  // A drawing often holds a block of its own name, which must not be taken for the one that is being filled.
  Importer importer(*this, /*unmatched=*/space);
  for (Record* record : sharedRecordsOf(*other)) importer.bring(*record);
  const Block* model = other->contents_.modelSheet ? other->contents_.modelSheet->block() : nullptr;
  for (const Ref<Object>& copy : importer.copyAll(model ? model->liveItems<Object>() : std::vector<Object*>())) {
    space->add(*copy);
  }
  return S_OK;
}

}  // namespace zynhost
