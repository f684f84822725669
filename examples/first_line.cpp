// A first program: a line on a layer, changed and saved, and read back with its handle.

#include <iostream>
#include <string>

#include <zyndb/zyndb.h>
#include <zynhost/application.h>

namespace {

// Names beyond ASCII, and beyond the basic plane, are kept as they are, in texts and in paths.
constexpr const wchar_t* kLayerName = L"Kontur 轮廓 𝄞";
constexpr const wchar_t* kFileName = L"first line 𝄞.jvr";

/// Null unless the id names a line that could be opened.
ZynDbLine* openLine(ZynDbObjectId id, ZynDb::OpenMode mode) {
  ZynDbObject* object = nullptr;
  return zyndbOpenZynDbObject(object, id, mode, ZynDbLine::desc()) == Plenk::kOk ? ZynDbLine::cast(object) : nullptr;
}

}  // namespace

int main() {
  zynhost::Application host;
  ZynDbDatabase* drawing = zyndbHostApplicationServices()->workingDatabase();

  // What is added to a drawing belongs to it: close it, and do not delete it.
  auto* layer = new ZynDbLayerTableRecord;
  layer->setName(kLayerName);
  ZynDbLayerTable* layers = nullptr;
  drawing->getLayerTable(layers, ZynDb::kOpenForWrite);
  layers->add(layer);
  layer->close();
  layers->close();

  auto* line = new ZynDbLine({0, 0, 0}, {30, 40, 0});
  line->setLayer(kLayerName);
  ZynDbObject* space = nullptr;
  zyndbOpenObject(space, drawing->currentSpaceId(), ZynDb::kOpenForWrite);
  ZynDbObjectId lineId;
  ZynDbBlockTableRecord::cast(space)->appendZynDbEntity(lineId, line);
  line->close();
  space->close();

  // Keep the id, which opens the line again. A change needs it open for writing.
  ZynDbLine* opened = openLine(lineId, ZynDb::kOpenForRead);
  if (!opened) return 1;
  try {
    opened->setEndPoint({60, 80, 0});
    return 1;
  } catch (const ZynException& refusal) {
    std::cout << "Refused while open for reading: " << refusal.what() << '\n';
  }
  opened->upgradeOpen();
  opened->setEndPoint({60, 80, 0});
  opened->close();

  // An erased line stays in the drawing, but no longer opens, and is not saved.
  auto* scrap = new ZynDbLine({0, 0, 0}, {1, 1, 0});
  ZynDbObjectId scrapId;
  drawing->addZynDbObject(scrapId, scrap);
  scrap->close();
  ZynDbObject* erased = nullptr;
  zyndbOpenObject(erased, scrapId, ZynDb::kOpenForWrite);
  erased->erase();
  erased->close();
  if (zyndbOpenObject(erased, scrapId, ZynDb::kOpenForRead) != Plenk::kObjectErased) return 1;

  if (drawing->saveAs(kFileName, false, ZynDb::kJvrCurrent) != Plenk::kOk) return 1;

  // The copy has the same handles: its one line has the handle of the line that was saved.
  ZynDbDatabase copy;
  if (copy.readJvrFile(kFileName) != Plenk::kOk) return 1;
  zyndbOpenObject(space, copy.currentSpaceId(), ZynDb::kOpenForRead);
  ZynDbBlockTableRecordIterator* entities = nullptr;
  ZynDbBlockTableRecord::cast(space)->newIterator(entities);
  int lines = 0;
  for (; !entities->done(); entities->step()) {
    ZynDbObjectId id;
    entities->getEntityId(id);
    ZynDbLine* read = openLine(id, ZynDb::kOpenForRead);
    if (!read) continue;
    wchar_t* layerName = read->layer();
    const bool same = id.handle() == lineId.handle() && read->endPoint() == ZynGePoint3d(60, 80, 0) &&
                      std::wstring(orEmpty(layerName)) == kLayerName;
    SysFreeString(layerName);
    read->close();
    if (same) ++lines;
    std::cout << "A line with handle " << id.handle().low() << (same ? ", as it was saved\n" : ", changed\n");
  }
  delete entities;
  space->close();
  return lines == 1 ? 0 : 1;
}
