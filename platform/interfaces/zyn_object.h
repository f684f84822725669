#pragma once

#include <platform/component/unknown.h>

class ZynClass;
class ZynObject;

/// The base interface of every implementation object: what ties it to its wrappers.
struct ZYN_API IKwZynObject : IUnknown {
  static constexpr GUID kIid = "517B82E4-C5D2-4BF1-98E6-E82F0F1BF34F"_guid;

  /// Makes one of the object's wrappers the one that `getWrapper` hands out.
  virtual HRESULT attachWrapper(ZynObject* wrapper) = 0;
  /// The attached wrapper, which stays the object's. A host may make one when there is none.
  virtual HRESULT getWrapper(ZynObject** out) = 0;
  virtual HRESULT canBeTransformed(VARIANT_BOOL* out) = 0;
  /// The object that this one is a piece of, or null.
  virtual HRESULT getOwner(IUnknown** out) = 0;

  // The rest is called by `ZynObject` alone.

  /// A wrapper has come or gone. The object has to last as long as it has one.
  virtual HRESULT wrapperAdded(ZynObject* wrapper) = 0;
  virtual HRESULT wrapperRemoved(ZynObject* wrapper) = 0;
  /// The class of the wrapper that made the object, since one kind of implementation can serve several.
  virtual HRESULT setWrapperClass(const ZynClass* wrapperClass) = 0;
  /// A further wrapper of that class, which the caller owns.
  virtual HRESULT makeWrapper(ZynObject** out) = 0;
  /// A new object with the same data, in no drawing.
  virtual HRESULT duplicate(IKwZynObject** out) = 0;
  /// Fails for a source of another kind.
  virtual HRESULT copyDataFrom(IKwZynObject* source) = 0;
  virtual HRESULT markAsSnapshotOf(IKwZynObject* original) = 0;
};
