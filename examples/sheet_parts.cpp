// Authors an A3 frame, a title block and a parameter table, each in a drawing of its own, and takes them onto a sheet
// at 1:2.

#include <vector>

#include <zyndb/zyndb.h>
#include <zynhost/application.h>
#include <zynhost/sheet_parts.h>

namespace {

/// A cell with a caption, and an attribute that has the caption as its tag.
struct Field {
  // Serves as the caption, the prompt and the tag, so the definition in the block and the
  // attribute on the reference match.
  const wchar_t* tag;
  // The initial value, which may be empty and filled in later, as `main` does for the title block.
  const wchar_t* value;
  // Lower left corner, in the block's coordinates; `max` is the upper right one. The positions of
  // both texts are derived from them.
  ZynGePoint3d min;
  ZynGePoint3d max;
};

void append(ZynDbBlockTableRecord& block, ZynDbEntity* entity) {
  // The entity is handed over and closed in one step, so callers can pass a `new` expression
  // directly.
  block.appendZynDbEntity(entity);
  entity->close();
}

void drawRectangle(ZynDbBlockTableRecord& block, const ZynGePoint3d& min, const ZynGePoint3d& max) {
  // The first corner is repeated at the end, so that the fourth side finds its end point at index
  // 4.
  const ZynGePoint3d corners[] = {min, {max.x, min.y, 0}, max, {min.x, max.y, 0}, min};
  for (int side = 0; side < 4; ++side) append(block, new ZynDbLine(corners[side], corners[side + 1]));
}

ZynDbPaperTableRecord& currentSheet(ZynDbDatabase& drawing) {
  ZynDbPaperTable* sheets = nullptr;
  drawing.getPaperTable(sheets, ZynDb::kOpenForRead);
  ZynDbObject* sheet = nullptr;
  zyndbOpenObject(sheet, sheets->CurrentPaperId(), ZynDb::kOpenForWrite);
  return *ZynDbPaperTableRecord::cast(sheet);
}

/// Adds the block to the drawing with the fields in it, and puts a reference to it on the sheet.
ZynDbObjectId place(ZynDbDatabase& drawing, ZynDbBlockTableRecord* block, const wchar_t* name,
                    const std::vector<Field>& fields) {
  // Built alongside the block: for a field, the block gets the definition and the reference gets
  // an attribute with the same tag, value and position.
  auto* reference = new ZynDbBlockReference;
  for (const Field& field : fields) {
    // For the cell from (-150, 11) to (0, 22), the value goes to (-146, 13) and the caption to
    // (-149, 19).
    const ZynGePoint3d valueAt(field.min.x + 4, field.min.y + 2, 0);
    drawRectangle(*block, field.min, field.max);
    append(*block, new ZynDbText({field.min.x + 1, field.max.y - 3, 0}, field.tag, {}, /*height=*/2));
    append(*block, new ZynDbAttributeDefinition(valueAt, field.value, field.tag, /*prompt=*/field.tag));
    reference->appendAttribute(new ZynDbAttribute(valueAt, field.value, field.tag));
  }

  ZynDbBlockTable* blocks = nullptr;
  drawing.getBlockTable(blocks, ZynDb::kOpenForWrite);
  block->setName(name);
  blocks->add(block);
  block->close();
  // Has to follow `blocks->add`, since the reference points to the block by the id it has in the
  // drawing.
  reference->setBlockTableRecord(block->objectId());
  append(currentSheet(drawing), reference);
  return reference->objectId();
}

bool save(ZynDbDatabase& drawing, const wchar_t* file) {
  return drawing.saveAs(file, false, ZynDb::kJvrCurrent) == Plenk::kOk;
}

bool authorFrame(const wchar_t* file) {
  ZynDbDatabase drawing(/*buildDefaultContents=*/true, /*aside=*/true);
  // This corner is used twice: it ends the inner rectangle, and the host gets it as the point
  // where the title block attaches.
  const ZynGePoint3d lowerRight(205, -143.5, 0);
  auto* block = new ZynDbBlockTableRecord;
  // The edge of the A3 paper, 420 × 297 around the origin. The inner rectangle leaves 25 mm on the
  // left and 5 mm on the other sides.
  drawRectangle(*block, {-210, -148.5, 0}, {210, 148.5, 0});
  drawRectangle(*block, {-185, lowerRight.y, 0}, {lowerRight.x, 143.5, 0});
  // The host has to turn the reference into a frame before the drawing is saved. If it refuses, no
  // file is written.
  return zynhost::makeFrame(place(drawing, block, L"A3 frame", {}), lowerRight) && save(drawing, file);
}

bool authorTitleBlock(const wchar_t* file) {
  ZynDbDatabase drawing(/*buildDefaultContents=*/true, /*aside=*/true);
  // The block's origin is its lower right corner, so x runs from -150 to 0. The order of the
  // fields matters: `main` sets the values by index, with Part at 0 and Material at 1.
  const ZynDbObjectId title = place(drawing, new ZynDbBlockTableRecord, L"Title block",
                                    {{L"Part", L"", {-150, 11, 0}, {0, 22, 0}},
                                     {L"Material", L"", {-150, 0, 0}, {-40, 11, 0}},
                                     {L"Scale", L"1:1", {-40, 0, 0}, {0, 11, 0}}});
  return zynhost::makeTitleBlock(title) && save(drawing, file);
}

bool authorGearTable(const wchar_t* file) {
  ZynDbDatabase drawing(/*buildDefaultContents=*/true, /*aside=*/true);
  // The rows hang down from the origin, from 0 to -11 and from -11 to -22, which fits the upper
  // left corner given as the placement below.
  const ZynDbObjectId table =
      place(drawing, new ZynDbBlockTableRecord, L"Gear",
            {{L"Module", L"8", {0, -11, 0}, {40, 0, 0}}, {L"Teeth", L"40", {0, -22, 0}, {40, -11, 0}}});
  return zynhost::makeParameterTable(table, zynhost::TablePlacement::kUpperLeftCorner) && save(drawing, file);
}

void drawAll(const ZynDbPaperTableRecord& sheet) {
  ZynDbBlockTableRecordIterator* entities = nullptr;
  for (sheet.newIterator(entities); !entities->done(); entities->step()) {
    ZynDbEntity* entity = nullptr;
    entities->getEntity(entity, ZynDb::kOpenForRead);
    entity->draw();
    entity->close();
  }
  // The iterator belongs to the caller, unlike the entities, which are only closed.
  delete entities;
}

}  // namespace

int main() {
  zynhost::Application host;
  // The files are needed by the calls below, so the first one that fails ends the program with 1.
  if (!authorFrame(L"frame.jvr") || !authorTitleBlock(L"title.jvr") || !authorGearTable(L"gear.qbt")) return 1;

  ZynDbPaperTableRecord& sheet = currentSheet(*zyndbHostApplicationServices()->workingDatabase());
  if (sheet.setFrameByFile(L"frame.jvr") != Plenk::kOk || sheet.setTitleByFile(L"title.jvr") != Plenk::kOk ||
      sheet.setParaTableByFile({}, L"gear.qbt") != Plenk::kOk) {
    return 1;
  }

  // The values are changed in a separate object. They reach the sheet with `setTitleInfo`, and
  // only then is the object released.
  ZynAttCollInfoObject* title = nullptr;
  sheet.getTitleInfo(&title);
  title->setAttributeValue(L"Gear blank", 0);
  title->setAttributeValue(L"Steel", 1);
  sheet.setTitleInfo(title);
  ZynDbPaperTableRecord::ReleaseAttCollInfoObject(title);

  // With a diameter of 336, the circle is taller than the 287 mm inside the frame at 1:1. At 1:2
  // it takes up 168 mm on paper.
  append(sheet, new ZynDbCircle({0, 0, 0}, {0, 0, 1}, 168));
  // The dimension line lies at y = 200, clear of the circle's top at 168.
  append(sheet, new ZynDbAlignedDimension({-168, 0, 0}, {168, 0, 0}, {0, 200, 0}));
  // The part keeps its size in the drawing; the frame grows around it, and the dimension keeps its printed size.
  sheet.setPaperScale(2);

  drawAll(sheet);
  sheet.close();
  // The exit code is 0 only if the picture was written.
  return host.savePicture(L"sheet_parts.svg") ? 0 : 1;
}
