#include <platform/interfaces/database.h>
#include <zyndb/database.h>
#include <zyndb/object_id.h>

#include "src/core/host_objects.h"

constinit const ZynDbObjectId ZynDbObjectId::kNull;

ZynDbDatabase* ZynDbObjectId::database() const {
  return wrapperOf<ZynDbDatabase>(fetch(coreOf(*this), &IKwDbObject::getDatabase));
}

ZynClass* ZynDbObjectId::objectClass() const {
  const ZynObject* wrapper = wrapperOf(coreOf(*this));
  return wrapper ? wrapper->isA() : nullptr;
}

bool c4ObjIdIsEqualTo(unsigned long a, unsigned long b) { return a == b; }
bool c4ObjIdNotEqualTo(unsigned long a, unsigned long b) { return a != b; }
bool c4ObjIdIsLessThan(unsigned long a, unsigned long b) { return a < b; }
bool c4ObjIdIsGreaterThan(unsigned long a, unsigned long b) { return a > b; }
bool c4ObjIdLessThanOrEqual(unsigned long a, unsigned long b) { return a <= b; }
bool c4ObjIdGreaterThanOrEqual(unsigned long a, unsigned long b) { return a >= b; }

bool c5ObjIdIsEqualTo(const ZynDbStub* a, const ZynDbStub* b) { return ZynDbObjectId(a) == ZynDbObjectId(b); }
bool c5ObjIdIsLessThan(const ZynDbStub* a, const ZynDbStub* b) { return ZynDbObjectId(a) < b; }
bool c5ObjIdIsGreaterThan(const ZynDbStub* a, const ZynDbStub* b) { return ZynDbObjectId(a) > b; }
bool c5ObjIdLessThanOrEqual(const ZynDbStub* a, const ZynDbStub* b) { return ZynDbObjectId(a) <= b; }
bool c5ObjIdGreaterThanOrEqual(const ZynDbStub* a, const ZynDbStub* b) { return ZynDbObjectId(a) >= b; }
