// The sheet as a whole: its layers, its frame and title block, the notes, and the parts list with its balloons.

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "shaft.h"

namespace {

/// A dash is positive and a gap negative.
ZynDbObjectId addLinetype(ZynDbDatabase& drawing, const wchar_t* name, const ZynArray<double>& dashes) {
  auto* linetype = new ZynDbLinetypeTableRecord;
  linetype->setNumDashes(dashes.length());
  for (int index = 0; index < dashes.length(); ++index) linetype->setDashLengthAt(index, dashes[index]);
  return addRecord<ZynDbLinetypeTable>(drawing, name, linetype);
}

ZynDbObjectId addLayer(ZynDbDatabase& drawing, const wchar_t* name, ZynDb::LineWeight weight, ZynDbObjectId linetype) {
  auto* layer = new ZynDbLayerTableRecord;
  check(layer->setLineWeight(weight));
  layer->setLinetypeObjectId(linetype);
  return addRecord<ZynDbLayerTable>(drawing, name, layer);
}

/// An entity takes its line weight and its linetype from its layer.
void addLayers(ZynDbDatabase& drawing) {
  const ZynDbObjectId continuous = drawing.continuousLinetype();
  addLayer(drawing, kOutlineLayer, ZynDb::kLineWeight050, continuous);
  addLayer(drawing, kCentreLayer, ZynDb::kLineWeight025, addLinetype(drawing, L"Centre", {7, -1, 1, -1}));
  addLayer(drawing, kHatchLayer, ZynDb::kLineWeight025, continuous);
  // Balloons go on the current layer.
  check(drawing.setClayer(addLayer(drawing, kAnnotationLayer, ZynDb::kLineWeight025, continuous)));
}

/// The values are read into an object of their own, changed there, and written back.
void fillTitleBlock(ZynDbPaperTableRecord& sheet, const std::map<std::wstring, const wchar_t*>& values) {
  ZynAttCollInfoObject* title = nullptr;
  sheet.getTitleInfo(&title);
  const std::unique_ptr<ZynAttCollInfoObject, void (*)(ZynAttCollInfoObject*)> owner(
      title, ZynDbPaperTableRecord::ReleaseAttCollInfoObject);
  for (int index = 0; index < title->getAttributesCount(); ++index) {
    Bstr tag;
    title->getAttributeName(*tag.put(), index);
    if (values.contains(tag.str())) title->setAttributeValue(values.at(tag.str()), index);
  }
  check(sheet.setTitleInfo(title));
}

/// The sheet draws its parts list by itself, on top of the title block.
void fillPartsList(ZynDbPaperTableRecord& sheet, std::initializer_list<std::initializer_list<const wchar_t*>> rows) {
  ZynTableInfoObject* list = nullptr;
  sheet.getBomInfo(&list);
  const std::unique_ptr<ZynTableInfoObject, void (*)(ZynTableInfoObject*)> owner(
      list, ZynDbPaperTableRecord::ReleaseTableInfoObject);
  for (const auto& cells : rows) {
    const int row = list->addBomRow();
    int column = 0;
    for (const wchar_t* cell : cells) list->setBomItemAt(row, column++, cell);
  }
  check(sheet.setBomInfo(list));
}

void writeNotes(const View& corner) {
  auto* notes = new ZynDbMText;
  check(
      static_cast<Plenk::ErrorStatus>(notes->setContents(L"1. Shaft quenched and tempered to 28–32 HRC.\n"
                                                         L"2. Ream the bush after pressing it in.\n"
                                                         L"3. Bolt holes equally spaced.\n"
                                                         L"4. Inner corners R0.8 max, edges broken 0.3.")));
  check(notes->setLocation(corner.at(0, 0)));
  check(notes->setTxtMode(ZynDb::kTextAtLeft, ZynDb::kTextAtBottom));
  check(notes->setLineSpacingFactor(1.2));
  corner.add(notes);

  corner.add(new ZynDbText(corner.at(0, 30), L"Surfaces not marked:"));
  corner.add(new ZynDbDimRough(corner.at(54, 30), zyn::symbol::kRemovalRequired, nullptr, {}, nullptr, L"Ra 3.2"));
}

}  // namespace

void drawFlangedShaft(const wchar_t* frameFile, const wchar_t* titleFile) {
  ZynDbDatabase& drawing = *zyndbHostApplicationServices()->workingDatabase();

  // A new drawing has one sheet, A3 landscape at 1:1, whose centre is the origin.
  ZynDbPaperTableRecord& sheet = openCurrentSheet(drawing, ZynDb::kOpenForWrite);
  check(sheet.setFrameByFile(frameFile));
  check(sheet.setTitleByFile(titleFile));
  fillTitleBlock(sheet, {{L"Title", L"Flanged shaft, complete"},
                         {L"Drawing no.", L"FS-100"},
                         {L"Drawn by", L"ZynDb"},
                         {L"General tolerances", L"ISO 2768-mK"},
                         {L"Weight", L"4.47 kg"},
                         {L"Revision", L"A"},
                         {L"Sheet", L"1/1"}});

  addLayers(drawing);
  const Views views{.front{sheet, -149, 52}, .end{sheet, 132, 52}, .section{sheet, -36, -91}};
  drawViews(views);
  annotate(views);
  writeNotes({sheet, -182, -130});

  // Number, code, name, quantity, material, the weight of one and of all, remark.
  fillPartsList(sheet, {{L"1", L"FS-101", L"Flanged shaft", L"1", L"42CrMo4", L"4.25", L"4.25"},
                        {L"2", L"FS-102", L"Bush 30×40×35", L"1", L"CuSn8", L"0.17", L"0.17"},
                        {L"3", L"DIN 6885-A", L"Key 14×9×56", L"1", L"C45", L"0.05", L"0.05"}});
  check(sheet.genPartNoByCurrentStyle(L"1", views.front.at(28, 27), views.front.at(38, 62)));
  check(sheet.genPartNoByCurrentStyle(L"2", views.front.at(32, 17.5), views.front.at(56, 62)));
  check(sheet.genPartNoByCurrentStyle(L"3", views.section.at(3.5, 22), views.section.at(36, 24)));
  check(sheet.close());
}
