#pragma once

#include <map>
#include <string>
#include <vector>

#include <platform/runtime/stub.h>
#include <zyndb/paper_table_record.h>
#include <zyndb/table_info.h>

/// The parts-list object that a sheet record hands out.
class ZynBomInfoObject final : public ZynTableInfoObject {
 public:
  using Cells = std::vector<std::wstring>;
  /// The row of a data table that each key stands for.
  using RowsByKey = std::map<int, const ZynDbStub*>;

  /// Null unless a reader made the object, it has been changed since, and it has a row.
  static const ZynBomInfoObject* ifWritable(const ZynTableInfoObject* info);

  void init() override;
  int getRowCount() override { return static_cast<int>(rows_.size()); }
  int getColCount() override { return static_cast<int>(headers_.size()); }
  void getBomHeaderAt(int column, wchar_t*& header) override;
  void getBomItemAt(int row, int column, wchar_t*& text) override;
  void setBomItemAt(int row, int column, const wchar_t* text) override;
  int addBomRow() override;
  void delBomRowAt(int row) override;

  void appendHeader(int column, const wchar_t* text);
  /// Adds a row as it has been read, which is no change. Answers its key.
  int fillRow(const Cells& cells);

  const std::map<int, Cells>& rows() const { return rows_; }
  /// Empty where there is no such cell.
  std::wstring cell(int row, int column) const;
  /// The keys that have been deleted and name no row.
  std::vector<int> goneRows() const;
  /// Whether the key is that of a row that was read, deleted since or not.
  bool wasRead(int row) const { return row < (addedRows_.empty() ? nextKey_ : addedRows_.front()); }
  /// One that has been deleted again does not count.
  bool hasAddedRows() const;

  /// `kBlockTemplate` once it has been read from one.
  Plenk::Template_For_PaperInfo sourceMode = Plenk::kPaperInfoObject;
  /// For each data table that the object has been read from or written to. It is how a second write finds the rows
  /// that the first one added, and is no part of the object's value.
  mutable std::map<const ZynDbStub*, RowsByKey> knownTables;

 private:
  /// Beyond any parts list, so that a wrong column does not fill the memory with empty cells.
  static constexpr int kMostColumns = 1 << 16;

  bool filling_ = false;
  bool changed_ = false;
  int nextKey_ = 0;
  std::vector<int> addedRows_;
  std::vector<int> deletedRows_;
  std::vector<std::wstring> headers_;
  std::map<int, Cells> rows_;
};
