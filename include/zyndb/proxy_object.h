#pragma once

#include <zyndb/object.h>

/// Stands for an object whose own class is not loaded, and has only the operations of every database object. The
/// wrapper that makes one is not the one that its id opens to.
class ZYN_API ZynDbProxyObject : public ZynDbObject {
 public:
  ZYN_DECLARE_CLASS(ZynDbProxyObject)

  explicit ZynDbProxyObject(IKwZynObject* implementation = nullptr);
};

/// A base for an extension's runtime classes that are no database objects. It has no implementation.
class ZYN_API ZynDbXObject : public ZynObject {
 public:
  ZYN_DECLARE_ABSTRACT_CLASS(ZynDbXObject)

 protected:
  ZynDbXObject() = default;
};
