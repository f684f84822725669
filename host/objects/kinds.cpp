#include "host/objects/kinds.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include <platform/runtime/zyn_class.h>

#include "host/objects/tree.h"

namespace zynhost {
namespace {

// Never destroyed, since an application may itself be a static object.
std::vector<Kind>& kinds() {
  static auto* const all = new std::vector<Kind>;
  return *all;
}

template <class Fits>
std::optional<KindIndex> firstKind(Fits fits) {
  for (std::size_t i = 0; i < kinds().size(); ++i) {
    if (fits(kinds()[i])) return static_cast<KindIndex>(i);
  }
  return std::nullopt;
}

}  // namespace

KindIndex addKind(Kind kind) {
  kinds().push_back(std::move(kind));
  return static_cast<KindIndex>(kinds().size() - 1);
}

std::size_t kindCount() { return kinds().size(); }

const Kind& kindAt(KindIndex index) { return kinds()[index]; }

std::optional<KindIndex> findKind(std::string_view name) {
  return firstKind([&](const Kind& kind) { return kind.name == name; });
}

std::optional<KindIndex> findKind(const std::type_info& type, std::string_view name) {
  return firstKind(
      [&](const Kind& kind) { return (kind.name == name || kind.wrapperClass->name() == name) && *kind.type == type; });
}

KindIndex kindOf(const std::type_info& type) {
  const auto found = firstKind([&](const Kind& kind) { return *kind.type == type; });
  if (!found) throw std::logic_error(std::string("A host class is not registered: ") + type.name());
  return *found;
}

Ref<Object> makeObject(KindIndex kind) {
  auto object = Ref<Object>::adopt(kinds()[kind].construct());
  Tree::setKind(*object, kind);
  return object;
}

}  // namespace zynhost
