#pragma once

#include <zyndb/symbol_table.h>

// The styles of the mechanical annotations. A record shows its name alone: the rest is the host's, which draws the
// symbols from it. Once added, a new record is opened through another wrapper than the one that made it.
//
// The part-number table is a `ZynDbTableOf`, like the layer table. The other six keep the operations of
// `ZynDbSymbolTable`: `add` puts the record in at once, and `has` finds an erased record's id too.

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are class names

/// Declares `Table`, its records `Table##Record` and its iterator `Table##Iterator`.
#define ZYN_DECLARE_SYMBOL_STYLES(Table, TableOf, RecordInterface)  \
  struct RecordInterface;                                           \
                                                                    \
  class ZYN_API Table##Record : public ZynDbSymbolTableRecord {     \
   public:                                                          \
    ZYN_DECLARE_CLASS(Table##Record)                                \
    using Interface = RecordInterface;                              \
                                                                    \
    explicit Table##Record(IKwZynObject* implementation = nullptr); \
                                                                    \
    Plenk::ErrorStatus getName(wchar_t*& name) const override;      \
    Plenk::ErrorStatus setName(const wchar_t* name) override;       \
  };                                                                \
                                                                    \
  using Table##Iterator = ZynDbIteratorOf<Table##Record>;           \
                                                                    \
  class ZYN_API Table : public TableOf<Table##Record> {             \
   public:                                                          \
    ZYN_DECLARE_CLASS(Table)                                        \
                                                                    \
    explicit Table(IKwZynObject* implementation = nullptr);         \
  };

// NOLINTEND(bugprone-macro-parentheses)

/// Part-number balloons: `ZynDbPartnoStyleTableRecord`, `ZynDbPartnoStyleTableIterator`.
ZYN_DECLARE_SYMBOL_STYLES(ZynDbPartnoStyleTable, ZynDbTableOf, IKwDbPartnoStyleTableRecord)
/// Surface roughness: `ZynDbRoughStyleTableRecord`, `ZynDbRoughStyleTableIterator`. A record is made and named as a
/// dimension style is, so that it can also name a dimension style that it wraps.
ZYN_DECLARE_SYMBOL_STYLES(ZynDbRoughStyleTable, ZynDbLookupTableOf, IKwDbRoughStyleTableRecord)
/// Datums: `ZynDbDatumStyleTableRecord`, `ZynDbDatumStyleTableIterator`.
ZYN_DECLARE_SYMBOL_STYLES(ZynDbDatumStyleTable, ZynDbLookupTableOf, IKwDbDatumStyleTableRecord)
/// Geometric tolerances: `ZynDbGeoTolStyleTableRecord`, `ZynDbGeoTolStyleTableIterator`.
ZYN_DECLARE_SYMBOL_STYLES(ZynDbGeoTolStyleTable, ZynDbLookupTableOf, IKwDbGeoTolStyleTableRecord)
/// Welds: `ZynDbWeldStyleTableRecord`, `ZynDbWeldStyleTableIterator`.
ZYN_DECLARE_SYMBOL_STYLES(ZynDbWeldStyleTable, ZynDbLookupTableOf, IKwDbWeldStyleTableRecord)
/// Section cuts: `ZynDbCutsStyleTableRecord`, `ZynDbCutsStyleTableIterator`.
ZYN_DECLARE_SYMBOL_STYLES(ZynDbCutsStyleTable, ZynDbLookupTableOf, IKwDbCutsStyleTableRecord)
/// Leaders: `ZynDbLeaderStyleTableRecord`, `ZynDbLeaderStyleTableIterator`.
ZYN_DECLARE_SYMBOL_STYLES(ZynDbLeaderStyleTable, ZynDbLookupTableOf, IKwDbLeaderStyleTableRecord)

#undef ZYN_DECLARE_SYMBOL_STYLES
