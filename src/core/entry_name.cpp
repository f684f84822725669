#include "src/core/entry_name.h"

#include <platform/interfaces/db_object.h>
#include <platform/interfaces/named_data.h>
#include <platform/runtime/host_context.h>

#include "src/core/creation.h"

namespace {

constexpr const wchar_t* kNameItem = L"DicItemName";

Ref<IKwNamedDataValue> nameItemOf(IKwDbObject& entry) {
  Ref<IKwNamedData> item;
  entry.findNamedData(CKwGlobalData::GetKwAppID(), Bstr(kNameItem).get(), item.put());
  return query<IKwNamedDataValue>(item);
}

Ref<IKwNamedDataValue> attachNameItem(IKwDbObject& entry) {
  const auto item = createNamedPropertyObject();
  if (!item) return nullptr;
  item->setItemName(kNameItem);
  entry.attachNamedData(CKwGlobalData::GetKwAppID(), item.get());
  return nameItemOf(entry);
}

}  // namespace

std::optional<Bstr> entryNameOf(IKwDbObject& entry) {
  if (const auto named = query<IKwNamedObject>(&entry)) return fetchText(named, &IKwNamedObject::getName);
  if (const auto item = nameItemOf(entry)) return fetchText(item, &IKwNamedDataValue::getStringValue);
  return std::nullopt;
}

bool giveEntryName(IKwDbObject& entry, const wchar_t* name) {
  if (const auto named = query<IKwNamedObject>(&entry)) return succeeded(named->setEntryName(name));
  auto item = nameItemOf(entry);
  if (!item) item = attachNameItem(entry);
  return item && succeeded(item->setStringValue(name));
}
