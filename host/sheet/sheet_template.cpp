#include "host/sheet/sheet_template.h"

#include <optional>
#include <utility>

#include <platform/text/paths.h>
#include <zynhost/file_system.h>

#include "host/objects/session.h"
#include "host/objects/values.h"

namespace zynhost {
namespace {

/// Null for an index that is out of range.
template <class T>
const T* elementAt(const std::vector<T>& elements, long index) {
  return index >= 0 && index < std::ssize(elements) ? &elements[index] : nullptr;
}

HRESULT answerTag(const TaggedBlock& block, long index, BSTR* out) {
  const std::wstring* tag = elementAt(block.tags, index);
  return tag ? answer(*tag, out) : E_INVALIDARG;
}

template <class Number>
HRESULT answerPair(geo::Vec2 pair, Number* x, Number* y) {
  *x = static_cast<Number>(pair.x);
  *y = static_cast<Number>(pair.y);
  return S_OK;
}

std::optional<TemplateFile> readTemplateFile(const wchar_t* path) {
  FileSystem& files = Session::current() ? Session::current()->fileSystem() : FileSystem::real();
  const auto named = zyn::toPath(orEmpty(path));
  const std::optional<std::string> bytes = named ? files.read(*named) : std::nullopt;
  return bytes ? parseTemplateFile(*bytes) : std::nullopt;
}

}  // namespace

HRESULT SheetTemplate::load(const wchar_t* path, long kind) {
  blocks_ = {};
  cells_ = {};
  sheet_ = {};
  if (kind != kTemplateOfBlocks && kind != kTemplateOfTextCells) return E_INVALIDARG;
  std::optional<TemplateFile> file = readTemplateFile(path);
  if (!file) return E_FAIL;
  if (kind == kTemplateOfBlocks) {
    blocks_ = std::move(file->blocks);
  } else {
    cells_ = std::move(file->cells);
  }
  return S_OK;
}

HRESULT SheetTemplate::getFrameTag(BSTR* out, long index) { return answerTag(blocks_.frame, index, out); }

HRESULT SheetTemplate::getTitleTag(BSTR* out, long index) { return answerTag(blocks_.title, index, out); }

HRESULT SheetTemplate::getBomColumnTag(BSTR* out, long index) { return answerTag(blocks_.partsListRow, index, out); }

HRESULT SheetTemplate::getScale(double* scale, long* found) {
  *found = cells_.scale.has_value();
  return answer(cells_.scale.value_or(1), scale);
}

HRESULT SheetTemplate::getTitleOffset(long* toTheLeft, long* upwards, long* unstated) {
  *unstated = !cells_.titleOffset;
  return answerPair(cells_.titleOffset.value_or(geo::Vec2{}), toTheLeft, upwards);
}

HRESULT SheetTemplate::getTitleBlockSize(long* width, long* height) {
  return answerPair(cells_.titleSize, width, height);
}

HRESULT SheetTemplate::getTitleCell(long index, BSTR* name, double* x, double* y, double* width, double* height) {
  const TitleCell* cell = elementAt(cells_.titleCells, index);
  if (!cell) return E_INVALIDARG;
  answerPair(cell->corner, x, y);
  answerPair(cell->size, width, height);
  return answer(cell->name, name);
}

HRESULT SheetTemplate::getBomColumn(long index, BSTR* name, double* width) {
  const PartsListColumn* column = elementAt(cells_.columns, index);
  if (!column) return E_INVALIDARG;
  *width = column->width;
  return answer(column->name, name);
}

HRESULT SheetTemplate::getBomRowHeights(double* header, double* row) {
  return answerPair({cells_.headerHeight, cells_.rowHeight}, header, row);
}

HRESULT SheetTemplate::getBomTableWidth(double* out) {
  *out = 0;
  for (const PartsListColumn& column : cells_.columns) *out += column.width;
  return S_OK;
}

HRESULT SheetTemplate::getSheetSize(double* width, double* height) { return answerPair(sheet_.size, width, height); }

HRESULT SheetTemplate::getBasePoint(double* x, double* y) { return answerPair(sheet_.basePoint, x, y); }

HRESULT SheetTemplate::getText(long index, BSTR* text, IKwGeExtents* box) {
  const PlacedText* placed = elementAt(sheet_.texts, index);
  if (!placed || !box) return E_INVALIDARG;
  box->setMinPoint(placed->box.min.x, placed->box.min.y, 0);
  box->setMaxPoint(placed->box.max.x, placed->box.max.y, 0);
  return answer(placed->contents, text);
}

HRESULT SheetTemplate::addText(BSTR text, IKwGeExtents* box) {
  if (!box) return E_POINTER;
  const auto placed = makeComponent<ExtentsValue>(valueOf(box));
  if (sheet_.textTransform) placed->transformBy(sheet_.textTransform.get());
  sheet_.texts.push_back({orEmpty(text), valueOf(placed.get())});
  return S_OK;
}

HRESULT SheetTemplate::setTextTransform(long on, IKwGeMatrix3d* matrix) {
  sheet_.textTransform = nullptr;
  return on ? answer(valueOf(matrix).plane, sheet_.textTransform.put()) : S_OK;
}

}  // namespace zynhost
