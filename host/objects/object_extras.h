#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "host/objects/named_data.h"
#include "host/objects/object.h"

namespace zynhost {

struct Object::Extras {
  // Every snapshot has these, and lives until the object that it was taken of is closed.
  static void* operator new(std::size_t size) { return allocateObject(size); }
  static void operator delete(void* extras, std::size_t size) noexcept { freeObject(extras, size); }

  /// Each with the application id under which it is kept.
  std::vector<std::pair<GUID, Part<NamedItem>>> namedData;
  /// The wrappers beside `wrapper_`.
  std::vector<ZynObject*> otherWrappers;
  /// Of a snapshot, the object that it was taken from.
  Ref<Object> original;
};

}  // namespace zynhost
