// A first program: a line on a layer, saved and read back.

#include <iostream>

#include <zyndb/zyndb.h>
#include <zynhost/application.h>

int main() {
  zynhost::Application host;
  ZynDbDatabase* drawing = zyndbHostApplicationServices()->workingDatabase();

  // What is added to a drawing belongs to it: close it, and do not delete it.
  auto* layer = new ZynDbLayerTableRecord;
  layer->setName(L"Outline");
  ZynDbLayerTable* layers = nullptr;
  drawing->getLayerTable(layers, ZynDb::kOpenForWrite);
  layers->add(layer);
  layer->close();
  layers->close();

  auto* line = new ZynDbLine({0, 0, 0}, {30, 40, 0});
  line->setLayer(L"Outline");
  ZynDbObject* space = nullptr;
  zyndbOpenObject(space, drawing->currentSpaceId(), ZynDb::kOpenForWrite);
  ZynDbBlockTableRecord::cast(space)->appendZynDbEntity(line);
  line->close();
  space->close();

  if (drawing->saveAs(L"first_line.jvr", false, ZynDb::kJvrCurrent) != Plenk::kOk) return 1;

  ZynDbDatabase copy;
  if (copy.readJvrFile(L"first_line.jvr") != Plenk::kOk) return 1;
  zyndbOpenObject(space, copy.currentSpaceId(), ZynDb::kOpenForRead);
  ZynDbBlockTableRecordIterator* entities = nullptr;
  ZynDbBlockTableRecord::cast(space)->newIterator(entities);
  for (; !entities->done(); entities->step()) {
    ZynDbEntity* entity = nullptr;
    entities->getEntity(entity, ZynDb::kOpenForRead);
    wchar_t* layerName = entity->layer();
    std::wcout << entity->isA()->name() << L" on layer " << layerName << L'\n';
    SysFreeString(layerName);
    entity->close();
  }
  delete entities;
  space->close();
}
