#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <platform/interfaces/parts_list.h>

#include "host/objects/container.h"
#include "host/sheet/data_item.h"
#include "host/tables/bom_style.h"

namespace zynhost {

/// The rows of a parts list, which are its items. Removing a row erases it, and every row is a fill-in row.
///
/// Its views are worked out when they are first needed. Reading, changing cells, appending and a run of removals do
/// not make it work them out again for each row.
class DataTable final : public Implements<Container, IKwDbDataTable> {
 public:
  using Rows = std::vector<DataItem*>;

  void fields(Archive& archive) override;

  BomStyle* style() const { return style_.get(); }
  const Rows& rows() const { return order().all; }
  const Rows& visualRows() const { return order().visual; }

  void markStale() override;
  /// For a change that leaves the index numbers as they are, and brings no row to life.
  void forgetOrder() { order_.reset(); }

  HRESULT getBomStyle(IKwDbBomStyleTableRecord** out) override { return handOut(style_, out); }
  HRESULT setBomStyle(IKwDbBomStyleTableRecord* style) override { return relink(style_, style); }
  HRESULT getIndexColumn(long* out) override { return answer(BomStyle::kIndexColumn, out); }

  HRESULT addItem(IKwDbDataItem* row) override { return insertItem(rows().size(), row); }
  HRESULT insertItem(unsigned long position, IKwDbDataItem* item) override;
  HRESULT insertItemToDefaultPos(IKwDbDataItem* item, const wchar_t* prefix, long, short) override;
  HRESULT removeItem(IKwDbDataItem* row, short, short, long*) override { return remove(as<DataItem>(row)); }
  HRESULT removeItemByIndex(unsigned long index, short, short, long*) override { return remove(rowByIndex(index)); }
  HRESULT removeAllItems() override;

  HRESULT getItemCount(unsigned long* out) override { return answer(rows().size(), out); }
  HRESULT getItemAt(unsigned long position, IKwDbDataItem** out) override;
  HRESULT getItemByIndex(unsigned long index, IKwDbDataItem** out) override { return handOut(rowByIndex(index), out); }
  HRESULT getVisualItemCount(unsigned long* out) override { return answer(visualRows().size(), out); }
  HRESULT getVisualItemAt(unsigned long position, IKwDbDataItem** out) override;
  HRESULT getFillinItemCount(unsigned long* out) override { return getItemCount(out); }
  HRESULT getFillinItemAt(unsigned long position, IKwDbDataItem** out) override { return getItemAt(position, out); }

  HRESULT getNextPartNoValue(BSTR prefix, long option, long* out) override;
  HRESULT getPartMinMaxValue(BSTR prefix, long, long* smallest, long* largest) override;

 protected:
  bool accepts(Object& object) const override { return as<DataItem>(&object) != nullptr; }
  void enteredDrawing() override;

 private:
  struct Order {
    void append(DataItem& row);

    Rows all;
    Rows visual;
  };
  /// May still hold rows that have been erased.
  using Lookup = std::multimap<unsigned long, DataItem*>;

  Order& order() const;
  Lookup& lookup() const;
  DataItem* rowByIndex(unsigned long index) const;
  std::uint32_t indexFor(const DataItem& row) const;
  HRESULT appendRow(DataItem& row);
  void moveLastRowTo(std::size_t position);
  HRESULT remove(DataItem* row);

  Link<BomStyle> style_;
  /// The greatest index number that a row has come with or been given.
  std::uint32_t lastIndex_ = 0;
  mutable std::optional<Order> order_;
  mutable std::optional<Lookup> lookup_;
};

}  // namespace zynhost
