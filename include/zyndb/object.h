#pragma once

#include <platform/component/bstr.h>
#include <zyndb/drawable.h>
#include <zyndb/handle.h>
#include <zyndb/object_id.h>
#include <zyndb/types.h>

class ZynDbDatabase;
class ZynGeMatrix3d;
struct IStream;
struct resbuf;

/// The codes of the `ZynException` that an object throws when it is not open as an operation needs it.
inline constexpr HRESULT kReadDenied = static_cast<HRESULT>(0x84000E01);
inline constexpr HRESULT kWriteDenied = static_cast<HRESULT>(0x84000E02);
inline constexpr HRESULT kNotifyDenied = static_cast<HRESULT>(0x84000E03);

/// The base of everything that lives in a drawing.
///
/// An object in a drawing has to be open for reading or writing before it is read, and for writing before it is
/// changed; `close` then commits the change. An object that is in no drawing needs no opening. The open state is the
/// object's, not the wrapper's or the opener's, and opening only ever adds to it.
///
/// A wrapper kept after its drawing has ended, or has been read over, still reads what its object held, but the object
/// is no longer open and cannot be opened again: every operation that would change it answers `kNotAvailable` and
/// changes nothing, and `assertWriteEnabled` throws.
class ZYN_API ZynDbObject : public ZynGiDrawable {
 public:
  ZYN_DECLARE_ABSTRACT_CLASS(ZynDbObject)

  ZynDbObject() = default;

  ZynObject* clone() const override;
  /// Makes no open-state check.
  Plenk::ErrorStatus copyFrom(const ZynObject* source) override;
  int worldDraw(ZynGiWorldDraw* draw) override;

  /// The host calls these four on a class that keeps its data in the wrapper. Here they answer `kNotImplemented`.
  virtual Plenk::ErrorStatus saveData(ZynDbDatabase* database, IStream* stream);
  virtual Plenk::ErrorStatus loadData(ZynDbDatabase* database, IStream* stream);
  virtual Plenk::ErrorStatus updateData();
  virtual Plenk::ErrorStatus updateRelation(ZynDbDatabase* database, unsigned long handleMap);

  /// An owner that can hold the object takes it over. `kNotAvailable`, with the owner as it was, for one that never
  /// could: the object itself or one of its own, or one that is in no drawing any more.
  virtual Plenk::ErrorStatus setOwnerId(ZynDbObjectId owner);

  /// The extension data of one application, or of all for a null name; null when there is none. The caller frees the
  /// list with `zynutRelRb`.
  virtual resbuf* xData(const wchar_t* appName = nullptr) const;
  /// Replaces the data of each application that the list names, and leaves the others'. An application's data follows
  /// its name, which has the code 1001 and compares without regard to case; a name alone removes the data. The list
  /// stays the caller's, and the object need not be open. Values are kept as in a `ZynDbXrecord`, so an entity name
  /// means nothing after a file. `kNotAvailable`, with nothing changed, for a list that does not begin with an
  /// application's name or cannot be stored.
  virtual Plenk::ErrorStatus setXData(const resbuf* list);
  /// Checks for write access and leaves the extension data as it is.
  Plenk::ErrorStatus xDataTransformBy(const ZynGeMatrix3d& matrix);

  /// Needs no open state. An object has its id before it is added to a drawing, and keeps it.
  ZynDbObjectId objectId() const;
  ZynDbObjectId ownerId() const;
  ZynDbDatabase* database() const;
  void getZynDbHandle(ZynDbHandle& handle) const;

  /// Commits a new object, an erase or a change, and then ends the open state. When there is nothing to commit the
  /// object stays open. `kNotAvailable` on a thread without a host.
  Plenk::ErrorStatus close();
  /// `kAlreadyOpenForWrite` when it is, and `kNotAvailable` when it cannot be opened.
  Plenk::ErrorStatus upgradeOpen();
  /// `kNotOpenForWrite` when it is not. Commits nothing, and does not open the object for reading.
  Plenk::ErrorStatus downgradeOpen();

  /// Zero brings an erased object back. The object stays in its drawing, where lookups and walks pass over it. What an
  /// abort has taken out of its drawing stays erased until it is added again: both answer `kNotAvailable` for it.
  Plenk::ErrorStatus erase(int erasing = 1);
  /// 1 for an unbound wrapper.
  int isErased() const;

  /// Each tells of its own open mode alone, and is 1 for an unbound wrapper.
  int isReadEnabled() const;
  int isWriteEnabled() const;
  int isNotifyEnabled() const;

  void assertReadEnabled() const;
  /// With both arguments set it also marks the object as changed. Throws for an unbound wrapper too.
  void assertWriteEnabled(int autoUndo = 1, int recordModified = 1);
  void assertNotifyEnabled() const;

 protected:
  /// The copy that a clone would wrap, and the same notice to the dependents.
  Ref<IKwZynObject> snapshotCopy() const override;

 private:
  // The check behind `assertWriteEnabled`, which the library's own operations make.
  friend Plenk::ErrorStatus checkWrite(ZynDbObject& object, int autoUndo, int recordModified);
};
