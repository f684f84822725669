/*
 * Links descriptors into one process-wide list, newest first, and answers ancestry by climbing
 * parent links.
 */
#include <platform/runtime/zyn_class.h>

ZynClass* ZynClass::g_pDesc = nullptr;

ZynClass::ZynClass(const char* name, std::size_t instanceSize, std::uint32_t flags, Factory factory, ZynClass* parent,
                   const GUID& classId, const GUID& moduleId, ZynClass* extra)
    : name_(name),
      instanceSize_(instanceSize),
      flags_(flags),
      factory_(factory),
      parent_(parent),
      classId_(classId),
      moduleId_(moduleId),
      extra_(extra) {}

void ZynClass::registerOnce(ZynClass*& descriptor, const char* name, std::size_t instanceSize, Factory factory,
                            ZynClass*& parent, const GUID& classId) {
  if (descriptor) return;
  const std::uint32_t flags = factory ? kFlagsWithFactory : kFlagsWithoutFactory;
  descriptor = new ZynClass(name, instanceSize, flags, factory, parent, classId, GUID{}, nullptr);
  // A class may register before its parent does; `parent()` then reads through this address at
  // each call, so the link appears as soon as the parent's descriptor is set.
  if (!parent) descriptor->lateParent_ = &parent;
  descriptor->next_ = g_pDesc;
  g_pDesc = descriptor;
}

bool ZynClass::isDerivedFrom(const ZynClass* ancestor) const {
  // Climbs with `parent()`, since `parent_` stays null in a descriptor that has a late parent.
  for (const ZynClass* step = this; step; step = step->parent()) {
    if (step == ancestor) return true;
  }
  return false;
}
