#pragma once

#include <zyndb/entity.h>
#include <zyndb/object.h>

/// The wrapper of a host object that has no class of its own. It never makes an implementation.
class ZYN_API ZynDbObjAdapter : public ZynDbObject {
 public:
  ZYN_DECLARE_ABSTRACT_CLASS(ZynDbObjAdapter)

  explicit ZynDbObjAdapter(IKwZynObject* implementation = nullptr) { bind(implementation); }
};

/// The same for an entity.
class ZYN_API ZynDbEntityAdapter : public ZynDbEntity {
 public:
  ZYN_DECLARE_ABSTRACT_CLASS(ZynDbEntityAdapter)

  explicit ZynDbEntityAdapter(IKwZynObject* implementation = nullptr) { bind(implementation); }
};
