#include "src/sheet/bom_info.h"

#include <algorithm>

#include <platform/component/bstr.h>

namespace {

const std::wstring* textAt(const std::vector<std::wstring>& texts, int column) {
  return column >= 0 && column < std::ssize(texts) ? &texts[column] : nullptr;
}

void handOut(const std::wstring* text, wchar_t*& out) {
  if (text) out = Bstr(*text).detach();
}

}  // namespace

void ZynTableInfoObject::init() {}

int ZynTableInfoObject::getRowCount() { return 0; }

int ZynTableInfoObject::getColCount() { return 0; }

void ZynTableInfoObject::getBomHeaderAt(int, wchar_t*&) {}

void ZynTableInfoObject::getBomItemAt(int, int, wchar_t*&) {}

void ZynTableInfoObject::setBomItemAt(int, int, const wchar_t*) {}

int ZynTableInfoObject::addBomRow() { return 0; }

void ZynTableInfoObject::delBomRowAt(int) {}

const ZynBomInfoObject* ZynBomInfoObject::ifWritable(const ZynTableInfoObject* info) {
  const auto* made = dynamic_cast<const ZynBomInfoObject*>(info);
  return made && made->changed_ && !made->rows_.empty() ? made : nullptr;
}

void ZynBomInfoObject::init() {
  rows_.clear();
  headers_.clear();
  filling_ = changed_ = false;
  sourceMode = Plenk::kPaperInfoObject;
}

void ZynBomInfoObject::getBomHeaderAt(int column, wchar_t*& header) { handOut(textAt(headers_, column), header); }

void ZynBomInfoObject::getBomItemAt(int row, int column, wchar_t*& text) {
  if (rows_.contains(row)) handOut(textAt(rows_.at(row), column), text);
}

void ZynBomInfoObject::setBomItemAt(int row, int column, const wchar_t* text) {
  const auto found = rows_.find(row);
  if (found == rows_.end() || column < 0 || column >= kMostColumns) return;
  Cells& cells = found->second;
  if (column >= std::ssize(cells)) cells.resize(column + 1);
  cells[column] = orEmpty(text);
  if (!filling_) changed_ = true;
}

int ZynBomInfoObject::addBomRow() {
  if (sourceMode != Plenk::kPaperInfoObject) return -1;
  const int key = nextKey_++;
  rows_.try_emplace(key);
  if (!filling_) {
    addedRows_.push_back(key);
    changed_ = true;
  }
  return key;
}

void ZynBomInfoObject::delBomRowAt(int row) {
  if (sourceMode != Plenk::kPaperInfoObject) return;
  rows_.erase(row);
  deletedRows_.push_back(row);
  changed_ = true;
}

void ZynBomInfoObject::appendHeader(int column, const wchar_t* text) {
  if (column >= getColCount()) headers_.emplace_back(orEmpty(text));
}

int ZynBomInfoObject::fillRow(const Cells& cells) {
  filling_ = true;
  const int key = addBomRow();
  for (int column = 0; column < std::ssize(cells); ++column) setBomItemAt(key, column, cells[column].c_str());
  filling_ = false;
  return key;
}

std::wstring ZynBomInfoObject::cell(int row, int column) const {
  const auto found = rows_.find(row);
  const std::wstring* text = found != rows_.end() ? textAt(found->second, column) : nullptr;
  return text ? *text : L"";
}

std::vector<int> ZynBomInfoObject::goneRows() const {
  std::vector<int> gone = deletedRows_;
  std::erase_if(gone, [&](int key) { return rows_.contains(key); });
  return gone;
}

bool ZynBomInfoObject::hasAddedRows() const {
  return std::ranges::any_of(addedRows_, [&](int key) { return rows_.contains(key); });
}
