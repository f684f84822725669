/*
 * Defines seven style tables with their records through one macro, which adds a record constructor
 * to what the shared style macros supply. Each use gives the table, the host class to create and
 * the record's class id.
 */
#include <platform/interfaces/dim_style.h>
#include <platform/interfaces/symbol_styles.h>
#include <zyndb/symbol_style_tables.h>

#include "src/tables/style_table.h"

/// A roughness style is made, and named, as a dimension style is; its table finds it as a roughness style.
template <>
struct NameInterfaceOf<ZynDbRoughStyleTableRecord> {
  using type = IKwDbDimStyleTableRecord;
};

// The record's name is formed by pasting, so ZynDbWeldStyleTable needs a declared
// ZynDbWeldStyleTableRecord.
#define ZYN_DEFINE_SYMBOL_STYLES(Table, recordIndex, recordClassId) \
  ZYN_DEFINE_STYLE_TABLE(Table, Attach::kNo)                        \
  ZYN_DEFINE_STYLE_RECORD(Table##Record, recordClassId)             \
  Table##Record::Table##Record(IKwZynObject* implementation) { bindOrCreate(implementation, recordIndex, Attach::kNo); }

// The NameInterfaceOf specialisation must stay above these uses, because specialising a template
// after it has been implicitly instantiated is ill-formed.
ZYN_DEFINE_SYMBOL_STYLES(ZynDbPartnoStyleTable, MechanicalIndex::kPartNoStyleRecord,
                         "5393AF7B-632A-4246-91E1-54CBC07551A4"_guid)
ZYN_DEFINE_SYMBOL_STYLES(ZynDbRoughStyleTable, ClassIndex::kDimStyleRecord, "F90A6C40-FA1D-438C-B899-A98A2D6FD6B7"_guid)
ZYN_DEFINE_SYMBOL_STYLES(ZynDbDatumStyleTable, MechanicalIndex::kDatumStyleRecord,
                         "96FEFF0F-CAC9-4FCE-AC15-D80DC8BFB8DE"_guid)
ZYN_DEFINE_SYMBOL_STYLES(ZynDbGeoTolStyleTable, ClassIndex::kGeoTolStyleRecord,
                         "D597A38C-016F-425E-9C4D-A7DC77A8D3A6"_guid)
ZYN_DEFINE_SYMBOL_STYLES(ZynDbWeldStyleTable, MechanicalIndex::kWeldStyleRecord,
                         "07E0B92B-F65B-400A-A364-58BC8EAB1EFE"_guid)
ZYN_DEFINE_SYMBOL_STYLES(ZynDbCutsStyleTable, MechanicalIndex::kCutsStyleRecord,
                         "A88CBE34-ACB2-47F4-ABAE-FC7E078ADB93"_guid)
ZYN_DEFINE_SYMBOL_STYLES(ZynDbLeaderStyleTable, ClassIndex::kLeaderStyleRecord,
                         "CF537287-481B-4A61-9CA5-6D420816AE17"_guid)

template class ZynDbTableOf<ZynDbPartnoStyleTableRecord>;
