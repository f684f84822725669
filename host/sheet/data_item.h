#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <platform/interfaces/parts_list.h>

#include "host/objects/answers.h"
#include "host/objects/object.h"

namespace zynhost {

/// A row of a `DataTable`. It tells its table of whatever the table's views depend on, which its cells are not among.
class DataItem final : public Implements<Object, IKwDbDataItem> {
 public:
  static constexpr std::size_t kMostCells = 4096;

  void fields(Archive& archive) override;

  /// None until it has been given one.
  std::optional<std::uint32_t> index() const { return index_; }
  /// A table's rows stand in the order of their ranks.
  std::uint32_t rank() const { return rank_; }
  void setRank(std::uint32_t rank);
  bool isHidden() const { return hideFlag_ != 0; }
  /// Empty beyond the last cell.
  std::wstring cell(std::size_t column) const { return column < cells_.size() ? cells_[column] : L""; }

  /// A row of a table keeps its index number and its place.
  HRESULT copyDataFrom(IKwZynObject* source) override;
  HRESULT setStateBits(std::uint32_t mask) override;
  HRESULT clearStateBits(std::uint32_t mask) override;

  HRESULT getIndex(unsigned long* out) override { return answer(index_.value_or(0), out); }
  HRESULT setIndex(unsigned long index) override;
  HRESULT getHideItemFlag(long* out) override { return answer(hideFlag_, out); }
  HRESULT setHideItemFlag(long flag) override;
  HRESULT getMergeItemFlag(long* out) override { return answer(mergeFlag_, out); }
  HRESULT setMergeItemFlag(long flag) override { return change(mergeFlag_, flag); }
  HRESULT getSize(unsigned long* out) override { return answer(cells_.size(), out); }
  HRESULT resetSize(unsigned long size) override;
  HRESULT getAt(unsigned long column, BSTR* out) override;
  HRESULT setAt(unsigned long column, BSTR text) override;

 private:
  void forgetOrder() const;
  void forgetViews() const;

  std::optional<std::uint32_t> index_;
  std::uint32_t rank_ = 0;
  std::int64_t hideFlag_ = 0;
  std::int64_t mergeFlag_ = 0;
  std::vector<std::wstring> cells_;
};

}  // namespace zynhost
