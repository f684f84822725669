#pragma once

#include <cstdint>

#include <platform/component/bstr.h>
#include <platform/component/unknown.h>
#include <platform/runtime/stub.h>

struct IKwDatabase;
struct IKwDrawContext;
struct IKwNamedData;
struct IKwObjectList;

/// The mask with which `IKwDbObject::references` is asked.
inline constexpr std::uint32_t kReferenceKindLink = 0x40000;

/// The core of every database object: its id, state bits, owner and named data.
struct IKwDbObject : IUnknown {
  static constexpr GUID kIid = "4633030E-175D-48BE-A36B-6C351762A94A"_guid;

  /// These two fail, and change nothing, for a mask with the alive bit on an object that an abort has taken out of its
  /// drawing: it stays erased.
  virtual HRESULT setStateBits(std::uint32_t mask) = 0;
  virtual HRESULT clearStateBits(std::uint32_t mask) = 0;
  virtual HRESULT testStateBits(std::uint32_t mask, VARIANT_BOOL* out) = 0;

  virtual HRESULT getObjectIdValue(ZynDbStub** out) = 0;
  virtual HRESULT getHandleValue(std::int32_t* out) = 0;
  virtual HRESULT getDatabase(IKwDatabase** out) = 0;
  /// Following the owners from an object of a drawing ends at the database, which is its own owner.
  virtual HRESULT getOwnerObject(IKwDbObject** out) = 0;
  /// Fails for an owner whose drawing has ended or has been read over.
  virtual HRESULT setOwnerObject(IKwDbObject* owner) = 0;
  virtual HRESULT setOwnerById(ZynDbStub* owner) = 0;

  /// Null when the object carries no item of that name under the application id.
  virtual HRESULT findNamedData(GUID application, BSTR name, IKwNamedData** out) = 0;
  /// Replaces an item of the same name.
  virtual HRESULT attachNamedData(GUID application, IKwNamedData* item) = 0;

  /// Appends the objects that depend on this one and have the state bits of the mask.
  virtual HRESULT collectNotifyList(std::uint32_t mask, IKwObjectList* list) = 0;
  virtual HRESULT notifyEvent(std::uint32_t event) = 0;
  virtual HRESULT notifyChange(int, int) = 0;
  virtual HRESULT graphicsUpdated() = 0;
  /// Called when a new entity has been committed.
  virtual HRESULT commitHook() = 0;
  /// Whether this object refers to the other one. Owning it does not count.
  virtual HRESULT references(std::uint32_t kinds, IKwDbObject* other, VARIANT_BOOL* out) = 0;

  // One way of drawing for each `RegenKind`.
  virtual HRESULT drawPlain(IKwDrawContext* context) = 0;
  virtual HRESULT drawDetailed(IKwDrawContext* context) = 0;
  virtual HRESULT drawForPrinting(IKwDrawContext* context) = 0;
  virtual HRESULT drawForPreview(IKwDrawContext* context) = 0;
  virtual HRESULT drawForPicking(IKwDrawContext* context) = 0;
};
