/*
 * Declares two independent sets of virtual callbacks, one about a single object and one about a
 * whole drawing database, whose second set passes the database ahead of the object concerned. A
 * derived class overrides just those it needs, since the bodies are empty rather than pure. An
 * override must repeat the parameter types exactly, or it becomes a separate function that a call
 * through the base never reaches; `override` makes the compiler check this.
 */
#pragma once

#include <platform/runtime/zyn_object.h>
#include <zyndb/array.h>
#include <zyndb/object_id.h>

// Declarations are enough for pointer parameters; a listener that looks into the object includes
// its header itself.
class ZynDbDatabase;
class ZynDbObject;

// Bases for an extension's own listeners. Every notification does nothing, and the library sends none.

class ZYN_API ZynDbObjectReactor : public ZynObject {
 public:
  ZYN_DECLARE_ABSTRACT_CLASS(ZynDbObjectReactor)

  virtual void cancelled(const ZynDbObject*) {}
  virtual void copied(const ZynDbObject*, const ZynDbObject* /*copy*/) {}
  virtual void erased(const ZynDbObject*, int /*erasing*/) {}
  virtual void goodbye(const ZynDbObject*) {}
  virtual void modified(const ZynDbObject*) {}
  virtual void modifiedXData(const ZynDbObject*) {}
  virtual void subObjModified(const ZynDbObject*, const ZynDbObject* /*subObject*/) {}
  virtual void modifyUndone(const ZynDbObject*) {}
  virtual void openedForModify(const ZynDbObject*) {}
  virtual void reappended(const ZynDbObject*) {}
  virtual void unappended(const ZynDbObject*) {}
  // Passes an id, not a pointer, so a listener has to open the object to read it.
  virtual void objectClosed(ZynDbObjectId) {}

 protected:
  ZynDbObjectReactor() = default;
};

class ZYN_API ZynDbDatabaseReactor : public ZynObject {
 public:
  ZYN_DECLARE_ABSTRACT_CLASS(ZynDbDatabaseReactor)

  virtual void objectAppended(const ZynDbDatabase*, const ZynDbObject*) {}
  virtual void objectUnAppended(const ZynDbDatabase*, const ZynDbObject*) {}
  virtual void objectReAppended(const ZynDbDatabase*, const ZynDbObject*) {}
  virtual void objectOpenedForModify(const ZynDbDatabase*, const ZynDbObject*) {}
  virtual void objectModified(const ZynDbDatabase*, const ZynDbObject*) {}
  virtual void objectErased(const ZynDbDatabase*, const ZynDbObject*, int /*erasing*/) {}
  virtual void headerSysVarWillChange(const ZynDbDatabase*, const wchar_t* /*name*/) {}
  virtual void headerSysVarChanged(const ZynDbDatabase*, const wchar_t* /*name*/, int /*succeeded*/) {}
  // The array is a non-const reference: what an override changes in it, the caller sees.
  virtual void proxyResurrectionCompleted(const ZynDbDatabase*, const wchar_t* /*name*/, ZynArray<ZynDbObjectId>&) {}
  virtual void goodbye(const ZynDbDatabase*) {}
};
