#include "host/sheet/data_item.h"

#include <tuple>
#include <utility>

#include "host/sheet/data_table.h"

namespace zynhost {

void DataItem::fields(Archive& archive) {
  Object::fields(archive);
  archive(index_, rank_, hideFlag_, mergeFlag_, cells_);
  if (archive.loading()) forgetViews();
}

void DataItem::forgetOrder() const {
  if (DataTable* table = as<DataTable>(holder())) table->forgetOrder();
}

void DataItem::forgetViews() const {
  if (DataTable* table = as<DataTable>(holder())) table->markStale();
}

void DataItem::setRank(std::uint32_t rank) {
  forgetOrder();
  change(rank_, rank);
}

HRESULT DataItem::copyDataFrom(IKwZynObject* source) {
  const std::pair place(index_, rank_);
  const HRESULT result = Object::copyDataFrom(source);
  if (as<DataTable>(holder())) std::tie(index_, rank_) = place;
  return result;
}

HRESULT DataItem::setStateBits(std::uint32_t mask) {
  if (mask & kObjFlagAlive) forgetViews();
  return Object::setStateBits(mask);
}

HRESULT DataItem::clearStateBits(std::uint32_t mask) {
  if (mask & kObjFlagAlive) forgetOrder();
  return Object::clearStateBits(mask);
}

HRESULT DataItem::setIndex(unsigned long index) {
  if (!std::in_range<std::uint32_t>(index)) return E_INVALIDARG;
  forgetViews();
  return change(index_, static_cast<std::uint32_t>(index));
}

HRESULT DataItem::setHideItemFlag(long flag) {
  if (isHidden() != (flag != 0)) forgetOrder();
  return change(hideFlag_, flag);
}

HRESULT DataItem::resetSize(unsigned long size) {
  if (size > kMostCells) return E_INVALIDARG;
  willChange();
  cells_.resize(size);
  return S_OK;
}

HRESULT DataItem::getAt(unsigned long column, BSTR* out) {
  *out = nullptr;
  return column < cells_.size() ? answer(cells_[column], out) : E_INVALIDARG;
}

HRESULT DataItem::setAt(unsigned long column, BSTR text) {
  if (column >= kMostCells) return E_INVALIDARG;
  if (column >= cells_.size()) resetSize(column + 1);
  return change(cells_[column], text);
}

}  // namespace zynhost
