#pragma once

#include <zyndb/symbol_table.h>

struct IKwDbRegAppTableRecord;

/// An application that attaches extension data to objects.
///
/// It cannot be named through this class: `getName` and `setName` answer `kNotImplemented`. The table finds a record
/// under the name that the host has given it, which for one made here is the empty one.
class ZYN_API ZynDbRegAppTableRecord : public ZynDbSymbolTableRecord {
 public:
  ZYN_DECLARE_CLASS(ZynDbRegAppTableRecord)
  using Interface = IKwDbRegAppTableRecord;

  explicit ZynDbRegAppTableRecord(IKwZynObject* implementation = nullptr);
};

using ZynDbRegAppTableIterator = ZynDbIteratorOf<ZynDbRegAppTableRecord>;

class ZYN_API ZynDbRegAppTable : public ZynDbTableOf<ZynDbRegAppTableRecord> {
 public:
  ZYN_DECLARE_CLASS(ZynDbRegAppTable)

  explicit ZynDbRegAppTable(IKwZynObject* implementation = nullptr);

  using ZynDbTableOf::getAt;
  /// Unlike every other lookup, this one answers `kNotApplicable` for a name that is not there.
  Plenk::ErrorStatus getAt(const wchar_t* name, ZynDbRegAppTableRecord*& record, ZynDb::OpenMode mode,
                           bool openErased = false) const;
};
