#pragma once

#include <platform/geometry/point3d.h>
#include <platform/geometry/vector3d.h>
#include <zyndb/symbol_table.h>

struct IKwDbUCSTableRecord;

/// A user coordinate system. Its axes are kept as they are given, whatever their length and the angle between them.
///
/// It cannot be named through this class: `getName` and `setName` answer `kNotImplemented`. The table finds a record
/// under the name that the host has given it, which for one made here is the empty one.
class ZYN_API ZynDbUCSTableRecord : public ZynDbSymbolTableRecord {
 public:
  ZYN_DECLARE_CLASS(ZynDbUCSTableRecord)
  using Interface = IKwDbUCSTableRecord;

  explicit ZynDbUCSTableRecord(IKwZynObject* implementation = nullptr);

  ZynGePoint3d origin() const;
  void setOrigin(const ZynGePoint3d& origin);
  ZynGeVector3d xAxis() const;
  void setXAxis(const ZynGeVector3d& axis);
  ZynGeVector3d yAxis() const;
  void setYAxis(const ZynGeVector3d& axis);
};

using ZynDbUCSTableIterator = ZynDbIteratorOf<ZynDbUCSTableRecord>;

/// The coordinate systems of one sheet.
class ZYN_API ZynDbUCSTable : public ZynDbTableOf<ZynDbUCSTableRecord> {
 public:
  ZYN_DECLARE_CLASS(ZynDbUCSTable)

  explicit ZynDbUCSTable(IKwZynObject* implementation = nullptr);

  /// These two put the record into the table at once, not when it is closed.
  Plenk::ErrorStatus add(ZynDbUCSTableRecord* record);
  Plenk::ErrorStatus add(ZynDbObjectId& id, ZynDbUCSTableRecord* record);
};
