#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include <platform/component/ref.h>

class ZynClass;
class ZynObject;
struct IKwZynObject;

namespace zynhost {

class Object;

using KindIndex = std::uint16_t;

/// A host class together with the wrapper class that it appears as. One host class may have several kinds.
struct Kind {
  /// What the native file calls it: the wrapper class's name, where it has one of its own.
  std::string name;
  const std::type_info* type;
  Object* (*construct)();
  const ZynClass* wrapperClass;
  ZynObject* (*wrap)(IKwZynObject* implementation);
};

/// The kinds are added once, before the first application starts, and only read afterwards.
KindIndex addKind(Kind kind);

std::size_t kindCount();
const Kind& kindAt(KindIndex index);
std::optional<KindIndex> findKind(std::string_view name);
/// The kind of a host class that has this name, or whose wrapper class has.
std::optional<KindIndex> findKind(const std::type_info& type, std::string_view name);
/// The first kind of a host class.
KindIndex kindOf(const std::type_info& type);

Ref<Object> makeObject(KindIndex kind);

}  // namespace zynhost
