#pragma once

#include "src/core/creation.h"
#include "src/tables/table_of.h"

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are class names

/// The runtime-class members and the constructor of a style table. One host class serves all ten of them.
#define ZYN_DEFINE_STYLE_TABLE(Table, attach)                                            \
  ZYN_DEFINE_CLASS(Table, ZynDbSymbolTable, "2EACF156-507A-45D7-8AD9-618B08D63DBC"_guid) \
  Table::Table(IKwZynObject* implementation) { bindOrCreate(implementation, ClassIndex::kStyleTable, attach); }

/// The runtime-class members and the name of a style record.
#define ZYN_DEFINE_STYLE_RECORD(Record, classId)                                             \
  template class ZynDbLookupTableOf<Record>;                                                 \
  ZYN_DEFINE_CLASS(Record, ZynDbSymbolTableRecord, classId)                                  \
  Plenk::ErrorStatus Record::getName(wchar_t*& name) const { return readName(*this, name); } \
  Plenk::ErrorStatus Record::setName(const wchar_t* name) { return writeName(*this, name); }

// NOLINTEND(bugprone-macro-parentheses)
