#pragma once

#include <zyndb/color.h>
#include <zyndb/symbol_table.h>

struct IKwDbLayerTableRecord;

/// A layer. Entities that say "by layer" take its colour, linetype and line weight, and are not drawn while it is off
/// or frozen.
class ZYN_API ZynDbLayerTableRecord : public ZynDbSymbolTableRecord {
 public:
  ZYN_DECLARE_CLASS(ZynDbLayerTableRecord)
  using Interface = IKwDbLayerTableRecord;

  /// A new layer has the working drawing's current linetype. Once added it is opened through another wrapper than the
  /// one that made it.
  explicit ZynDbLayerTableRecord(IKwZynObject* implementation = nullptr);

  Plenk::ErrorStatus getName(wchar_t*& name) const override;
  Plenk::ErrorStatus setName(const wchar_t* name) override;
  /// The caller frees it with `SysFreeString`.
  wchar_t* description() const;
  Plenk::ErrorStatus setDescription(const wchar_t* text);

  bool isFrozen() const;
  Plenk::ErrorStatus setIsFrozen(bool frozen);
  bool isOff() const;
  void setIsOff(bool off);
  bool isLocked() const;
  void setIsLocked(bool locked);
  /// Whether the layer starts frozen in a new viewport.
  bool VPDFLT() const;
  void setVPDFLT(bool frozen);

  /// `kLineWeightNone` when the host's width is no standard weight.
  ZynDb::LineWeight lineWeight() const;
  /// Anything but a standard weight sets 0.
  Plenk::ErrorStatus setLineWeight(ZynDb::LineWeight weight);

  ZynDbObjectId linetypeObjectId() const;
  /// An id that names no linetype changes nothing.
  void setLinetypeObjectId(ZynDbObjectId linetype);

  ZynCmColor color() const;
  /// "By layer" and "by block" change nothing.
  void setColor(const ZynCmColor& color);
  ZynCmEntityColor entityColor() const;
};

using ZynDbLayerTableIterator = ZynDbIteratorOf<ZynDbLayerTableRecord>;

class ZYN_API ZynDbLayerTable : public ZynDbTableOf<ZynDbLayerTableRecord> {
 public:
  ZYN_DECLARE_CLASS(ZynDbLayerTable)

  explicit ZynDbLayerTable(IKwZynObject* implementation = nullptr);
};
