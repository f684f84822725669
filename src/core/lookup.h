#pragma once

#include <string_view>

#include <platform/component/bstr.h>
#include <platform/text/compare.h>

#include "src/core/walk.h"

/// Names compare without regard to case. A null `wanted` raises `E_FAIL`.
inline bool isNamed(std::wstring_view name, const wchar_t* wanted) {
  if (!wanted) throw ZynException(E_FAIL);
  return zyn::equalsIgnoringCase(name, wanted);
}

/// The first record of the container that answers `I` and has the name.
template <class I, class Source>
Ref<I> findRecord(const Source& container, const wchar_t* name, bool erasedToo = false) {
  for (const auto& record : containerItems<I>(container, !erasedToo)) {
    if (isNamed(fetchText(record, &I::getName).view(), name)) return record;
  }
  return nullptr;
}

/// The current record of the table that one of `IKwDatabase`'s getters gives, or null.
template <class I, class Drawing>
Ref<I> currentRecord(const Drawing& drawing, auto table) {
  return query<I>(fetch(fetch(drawing, table), &IKwDbContainer::currentItem));
}

template <class Source>
bool holdsLiveItem(const Source& container, IKwDbObject* object) {
  if (!object) return false;
  for (const auto& item : liveItems<IKwDbObject>(container)) {
    if (sameObject(item, object)) return true;
  }
  return false;
}
