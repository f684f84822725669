#include "host/sheet/data_table.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include <platform/text/compare.h>
#include <platform/text/numbers.h>

#include "host/objects/database.h"
#include "host/sheet/sheet.h"

namespace zynhost {
namespace {

std::optional<long> partNumberOf(const DataItem& row, std::wstring_view prefix) {
  const std::wstring cell = row.cell(BomStyle::kIndexColumn);
  const std::wstring_view text = zyn::trimmedLeft(cell);
  if (!text.starts_with(prefix) || text.find_first_of(L"0123456789", prefix.size()) != prefix.size()) return {};
  return zyn::leadingInteger(text.substr(prefix.size()));
}

HRESULT handOutRow(const DataTable::Rows& rows, std::size_t position, IKwDbDataItem** out) {
  return handOut(position < rows.size() ? rows[position] : nullptr, out);
}

}  // namespace

void DataTable::fields(Archive& archive) {
  Container::fields(archive);
  archive(style_, lastIndex_);
}

void DataTable::enteredDrawing() {
  if (!style_) style_ = {drawing()->table(TableId::kBomStyles)->current()};
}

// The views

void DataTable::markStale() {
  order_.reset();
  lookup_.reset();
}

void DataTable::Order::append(DataItem& row) {
  all.push_back(&row);
  if (!row.isHidden()) visual.push_back(&row);
}

DataTable::Order& DataTable::order() const {
  if (!order_) {
    Rows live = liveItems<DataItem>();
    std::ranges::stable_sort(live, {}, &DataItem::rank);
    order_ = Order();
    for (DataItem* row : live) order_->append(*row);
  }
  return *order_;
}

DataTable::Lookup& DataTable::lookup() const {
  if (!lookup_) {
    lookup_.emplace();
    for (DataItem* row : rows()) lookup_->emplace(row->index().value_or(0), row);
  }
  return *lookup_;
}

DataItem* DataTable::rowByIndex(unsigned long index) const {
  const auto [first, last] = lookup().equal_range(index);
  const auto found = std::find_if(first, last, [](const auto& entry) { return entry.second->isAlive(); });
  return found != last ? found->second : nullptr;
}

HRESULT DataTable::getItemAt(unsigned long position, IKwDbDataItem** out) { return handOutRow(rows(), position, out); }

HRESULT DataTable::getVisualItemAt(unsigned long position, IKwDbDataItem** out) {
  return handOutRow(visualRows(), position, out);
}

// Adding and removing

HRESULT DataTable::insertItem(unsigned long position, IKwDbDataItem* item) {
  DataItem* row = as<DataItem>(item);
  if (!row) return E_INVALIDARG;
  if (succeeded(remove(row))) markStale();
  if (failed(appendRow(*row))) return E_INVALIDARG;
  moveLastRowTo(position);
  if (Sheet* sheet = as<Sheet>(holder())) sheet->showPartsList();
  return S_OK;
}

std::uint32_t DataTable::indexFor(const DataItem& row) const {
  std::uint32_t index = row.index().value_or(lastIndex_ + 1);
  for (std::uint32_t next = lastIndex_; rowByIndex(index);) index = ++next;
  return index;
}

HRESULT DataTable::appendRow(DataItem& row) {
  const std::uint32_t index = indexFor(row);
  // The views are set aside and extended, since each of the changes below would drop them.
  Lookup keptLookup = std::move(lookup());
  Order keptOrder = std::move(order());
  markStale();
  if (failed(add(row))) return E_INVALIDARG;

  change(lastIndex_, std::max(lastIndex_, index));
  row.setIndex(index);
  row.setRank(keptOrder.all.empty() ? 0 : keptOrder.all.back()->rank() + 1);
  row.setStateBits(kObjFlagAlive);

  keptLookup.emplace(index, &row);
  keptOrder.append(row);
  lookup_ = std::move(keptLookup);
  order_ = std::move(keptOrder);
  return S_OK;
}

void DataTable::moveLastRowTo(std::size_t position) {
  if (position >= rows().size() - 1) return;
  Rows moved(rows().begin() + static_cast<std::ptrdiff_t>(position), rows().end());
  std::uint32_t rank = moved.front()->rank();
  std::rotate(moved.begin(), moved.end() - 1, moved.end());
  for (DataItem* row : moved) row->setRank(rank++);
}

HRESULT DataTable::insertItemToDefaultPos(IKwDbDataItem* item, const wchar_t* prefix, long, short) {
  DataItem* row = as<DataItem>(item);
  if (!row) return E_INVALIDARG;
  remove(row);
  const std::optional<long> number = partNumberOf(*row, orEmpty(prefix));
  const auto follows = [&](const DataItem* other) { return number && partNumberOf(*other, orEmpty(prefix)) > number; };
  return insertItem(std::ranges::find_if(rows(), follows) - rows().begin(), row);
}

HRESULT DataTable::remove(DataItem* row) {
  return row && row->holder() == this ? row->clearStateBits(kObjFlagAlive) : E_INVALIDARG;
}

HRESULT DataTable::removeAllItems() {
  for (DataItem* row : liveItems<DataItem>()) remove(row);
  markStale();
  return S_OK;
}

// Part numbers

HRESULT DataTable::getPartMinMaxValue(BSTR prefix, long, long* smallest, long* largest) {
  std::vector<long> numbers;
  for (const DataItem* row : rows()) {
    if (const auto number = partNumberOf(*row, orEmpty(prefix))) numbers.push_back(*number);
  }
  *smallest = numbers.empty() ? 0 : std::ranges::min(numbers);
  *largest = numbers.empty() ? 0 : std::ranges::max(numbers);
  return S_OK;
}

HRESULT DataTable::getNextPartNoValue(BSTR prefix, long option, long* out) {
  long smallest = 0;
  long largest = 0;
  getPartMinMaxValue(prefix, option, &smallest, &largest);
  return largest < std::numeric_limits<long>::max() ? answer(largest + 1, out) : E_FAIL;
}

}  // namespace zynhost
