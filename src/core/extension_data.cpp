#include <platform/interfaces/extension_data.h>
#include <platform/interfaces/named_data.h>
#include <zyndb/object.h>

#include "src/core/access.h"
#include "src/core/creation.h"

namespace {

constexpr GUID kHolderKey = "44EA9271-6852-4FA5-8742-C353805F9297"_guid;
constexpr const wchar_t* kHolderName = L"ZYN_EXTDATA_OBJ";

Ref<IKwXDataHolder> findHolder(const Access<IKwDbObject>& object) {
  Ref<IKwNamedData> item;
  object.call(&IKwDbObject::findNamedData, kHolderKey, Bstr(kHolderName).get(), item.put());
  return query<IKwXDataHolder>(item);
}

Ref<IKwXDataHolder> attachHolder(IKwDbObject& object) {
  Ref<IKwXDataHolder> holder;
  createObjectByClsid(kXDataHolderClassId, holder.put());
  const auto item = query<IKwNamedData>(holder);
  if (!item) return nullptr;
  item->setItemName(kHolderName);
  return succeeded(object.attachNamedData(kHolderKey, item.get())) ? holder : nullptr;
}

}  // namespace

resbuf* ZynDbObject::xData(const wchar_t* appName) const {
  resbuf* list = nullptr;
  if (const auto holder = findHolder(reading<IKwDbObject>(*this))) holder->get(Bstr(appName).get(), &list);
  return list;
}

Plenk::ErrorStatus ZynDbObject::setXData(const resbuf* list) {
  const auto object = changingUnopened<IKwDbObject>(*this);
  if (!object) return object.failure();
  auto holder = findHolder(object);
  if (!holder) holder = attachHolder(*object);
  return holder && succeeded(holder->set(list)) ? Plenk::kOk : Plenk::kNotAvailable;
}
