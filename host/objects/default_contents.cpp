// What a new drawing holds. Each step adds only what is missing.

#include <initializer_list>

#include <platform/interfaces/sheet.h>

#include "host/objects/database.h"
#include "host/objects/journal.h"
#include "host/sheet/sheet.h"
#include "host/tables/block.h"
#include "host/tables/bom_style.h"
#include "host/tables/dim_style.h"
#include "host/tables/layer.h"
#include "host/tables/linetype.h"
#include "host/tables/symbol_styles.h"
#include "host/tables/text_style.h"

namespace zynhost {
namespace {

constexpr const wchar_t* kModelSpaceName = L"*Model_Space";
constexpr const wchar_t* kStandardStyleName = L"Standard";

/// The table's record of that name, which is added if there is none, after `setUp` has seen it.
template <class T, class SetUp = void (*)(T&)>
T& ensureRecord(
    Database& drawing, const wchar_t* name, SetUp setUp = [](T&) {}) {
  const Ref<T> record = make<T>();
  Table& table = *drawing.table(record->homeTable());
  if (T* existing = as<T>(table.findLive(name))) return *existing;
  record->rename(name);
  setUp(*record);
  table.add(*record);
  return *record;
}

void makeCurrentIfNoneIs(Record& record) {
  Table& table = *record.drawing()->table(record.homeTable());
  if (!table.current()) table.setCurrentItem(&record);
}

void addLayerAndLinetypes(Database& drawing) {
  makeCurrentIfNoneIs(ensureRecord<Linetype>(drawing, Linetype::kByLayer));
  ensureRecord<Linetype>(drawing, Linetype::kByBlock);
  auto& continuous = ensureRecord<Linetype>(drawing, Linetype::kContinuous);
  makeCurrentIfNoneIs(
      ensureRecord<Layer>(drawing, Layer::kZero, [&](Layer& layer) { layer.setLinetype(&continuous); }));
}

void addStandardStyle(Database& drawing, const Ref<Record>& style) {
  Table& table = *drawing.table(style->homeTable());
  if (!table.findLive(kStandardStyleName)) {
    style->rename(kStandardStyleName);
    table.add(*style);
  }
  makeCurrentIfNoneIs(*table.findLive(kStandardStyleName));
}

void addStandardStyles(Database& drawing) {
  // The text style comes first, since the others take the current one.
  const std::initializer_list<Ref<Record>> styles = {
      make<TextStyle>(),  make<DimStyle>(),    make<BomStyle>(),  make<PartnoStyle>(), DimStyle::makeRoughStyle(),
      make<DatumStyle>(), make<GeoTolStyle>(), make<WeldStyle>(), make<CutsStyle>(),   make<LeaderStyle>()};
  for (const Ref<Record>& style : styles) addStandardStyle(drawing, style);
}

Sheet& addModelSheet(Database& drawing) {
  return ensureRecord<Sheet>(drawing, kModelSheetName, [&](Sheet& sheet) {
    sheet.setSheetBlock(&ensureRecord<Block>(drawing, kModelSpaceName));
    sheet.initialize();
  });
}

}  // namespace

HRESULT Database::buildDefaultContents() {
  const Journal::Pause pause;
  addLayerAndLinetypes(*this);
  addStandardStyles(*this);
  if (!contents_.modelSheet) relink(contents_.modelSheet, &addModelSheet(*this));
  makeCurrentIfNoneIs(*contents_.modelSheet);
  return S_OK;
}

}  // namespace zynhost
