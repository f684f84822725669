// What all style tables share, and the tables of coordinate systems and applications.

#include <memory>
#include <string>
#include <vector>

#include <platform/interfaces/tables.h>
#include <zyndb/bom_style_table.h>
#include <zyndb/dim_style_table.h>
#include <zyndb/line_styles.h>
#include <zyndb/reg_app_table.h>
#include <zyndb/symbol_style_tables.h>
#include <zyndb/text_style_table.h>
#include <zyndb/ucs_table.h>

#include "tests/support/drawing_test.h"

namespace {

// Spells out one overload of a getter. The database has getters of the same name for the specific
// table and for the plain symbol table, and the type of the parameter picks between them.
template <class Table>
using TableGetter = Plenk::ErrorStatus (ZynDbDatabase::*)(Table*&, ZynDb::OpenMode);

// Gathers what the tests of the various tables have in common: opening a table through a getter of
// the database, looking up a name, and one full check that serves several kinds of style.
class StyleTableTest : public DrawingTest {
 protected:
  // Table has to be named by callers that pass an overloaded getter, as it cannot be deduced from
  // the overload set.
  template <class Table>
  static Table& openTable(TableGetter<Table> getter, ZynDb::OpenMode mode = kOpenForRead) {
    Table* table = nullptr;
    EXPECT_EQ((drawing().*getter)(table, mode), kOk);
    return *table;
  }

  template <class Table>
  static ZynDbObjectId find(const Table& table, const wchar_t* name) {
    ZynDbObjectId id;
    EXPECT_EQ(table.getAt(name, id), kOk);
    return id;
  }

  /// Adds a style, which after a file must follow "Standard" in its table, as a `Record`.
  template <class Table, class Record>
  void checkTable(TableGetter<Table> getter, TableGetter<ZynDbSymbolTable> plainGetter,
                  ZynDbObjectId (ZynDbDatabase::*current)() const = nullptr) {
    // The same checks run for many tables, so a failure has to say which one it belongs to.
    SCOPED_TRACE(Table::desc()->name());
    auto* made = new Record;
    made->setName(L"Fine");
    const ZynDbObjectId id = addRecord<Table>(openTable(getter).objectId(), made);

    saveAndReadBack();
    // Opened anew after the reading; the id from before it is used only through sameHandle.
    const Table& table = openTable(getter);
    EXPECT_EQ(table.isA(), Table::desc());
    // The specific and the plain getter must hand out the very same object, hence the comparison
    // by address.
    EXPECT_EQ(&openTable(plainGetter), &table);
    EXPECT_EQ(find(table, L"FINE"), sameHandle(id));
    // Null for the kinds that are tested without a current style.
    if (current) {
      EXPECT_EQ((drawing().*current)(), find(table, L"Standard"));
    }
    // Depends on order: the new style must come after the built-in one. namesIn also checks that
    // both records have the class Record.
    EXPECT_EQ(namesIn(table, Record::desc()), L"Standard;Fine;");
  }

  // Joins the names in the order of the iterator, with a semicolon after each, and checks the
  // class of each record on the way.
  static std::wstring namesIn(const ZynDbSymbolTable& table, const ZynClass* recordClass) {
    ZynDbSymbolTableIterator* made = nullptr;
    table.newIterator(made);
    std::wstring names;
    // newIterator leaves the iterator to the caller, so it is owned here and deleted after the
    // loop.
    for (const std::unique_ptr<ZynDbSymbolTableIterator> iterator(made); !iterator->done(); iterator->step()) {
      ZynDbSymbolTableRecord* record = nullptr;
      iterator->getRecord(record, kOpenForRead);
      EXPECT_EQ(record->isA(), recordClass);
      names += nameOf(*record) + L';';
    }
    return names;
  }

  // Names a record through its host interface, which the tests need for coordinate systems, whose
  // own setName reports kNotImplemented.
  static void nameInHost(const ZynDbObject& record, const wchar_t* name) {
    query<IKwDbRecord>(record.implementation())->setName(Bstr(name).get());
  }
};

// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define CHECK_TABLE(Kind, current)                                                                          \
  checkTable<ZynDb##Kind##StyleTable, ZynDb##Kind##StyleTableRecord>(&ZynDbDatabase::get##Kind##StyleTable, \
                                                                     &ZynDbDatabase::get##Kind##StyleTable, current)

// Each kind saves the drawing and reads it back, so a later kind starts from contents that have
// already been through a file.
TEST_F(StyleTableTest, EachStartsWithACurrentStandardAndKeepsItsRecordsClass) {
  CHECK_TABLE(Text, &ZynDbDatabase::textstyle);
  CHECK_TABLE(Dim, &ZynDbDatabase::dimstyle);
  CHECK_TABLE(Bom, nullptr);
  CHECK_TABLE(Partno, nullptr);
  CHECK_TABLE(Rough, &ZynDbDatabase::getCurrentRoughStyleId);
  CHECK_TABLE(Datum, &ZynDbDatabase::getCurrentDatumStyleId);
  CHECK_TABLE(GeoTol, &ZynDbDatabase::getCurrentGeoTolStyleId);
  CHECK_TABLE(Weld, &ZynDbDatabase::getCurrentWeldStyleId);
  CHECK_TABLE(Cuts, &ZynDbDatabase::getCurrentCutsStyleId);
  CHECK_TABLE(Leader, nullptr);
}

// A roughness style is refused both as the current dimension style, which stays as it was, and as
// a record of the dimension style table.
TEST_F(StyleTableTest, ARoughnessStyleIsNoDimensionStyle) {
  const ZynDbObjectId standard = drawing().dimstyle();
  EXPECT_EQ(drawing().setDimstyle(drawing().getCurrentRoughStyleId()), Plenk::kInvalidInput);
  EXPECT_EQ(drawing().dimstyle(), standard);

  ZynDbRoughStyleTableRecord rough;
  EXPECT_EQ(open<ZynDbSymbolTable>(drawing().dimStyleTableId(), kOpenForWrite).add(&rough), Plenk::kNotAvailable);
}

TEST_F(StyleTableTest, ARoughnessStyleIsNamedAsADimensionStyleIs) {
  ZynDbDimStyleTableRecord dimension;
  dimension.setName(L"Shared");
  // Wraps the implementation of the dimension style instead of making its own, so a name set
  // through one is seen through the other.
  ZynDbRoughStyleTableRecord rough(dimension.implementation());
  EXPECT_EQ(nameOf(rough), L"Shared");
  EXPECT_EQ(rough.setName(L"Renamed"), kOk);
  EXPECT_EQ(nameOf(dimension), L"Renamed");
}

// After the erasing, has with the style's id is false for part numbers but still true for datums.
// Code that asks a table for an id cannot treat all kinds alike.
TEST_F(StyleTableTest, OnlyThePartNumberTableForgetsTheIdOfAnErasedStyle) {
  const auto& numbers = openTable<ZynDbPartnoStyleTable>(&ZynDbDatabase::getPartnoStyleTable);
  const auto& datums = openTable<ZynDbDatumStyleTable>(&ZynDbDatabase::getDatumStyleTable);
  const ZynDbObjectId number = find(numbers, L"Standard");
  const ZynDbObjectId datum = find(datums, L"Standard");
  for (const ZynDbObjectId id : {number, datum}) {
    auto& style = open<ZynDbObject>(id, kOpenForWrite);
    style.erase();
    style.close();
  }
  EXPECT_FALSE(numbers.has(number));
  EXPECT_TRUE(datums.has(datum));
}

TEST_F(StyleTableTest, ATextStyleKeepsEverythingThroughAFile) {
  auto* made = new ZynDbTextStyleTableRecord;
  made->setFont(L"Both", 1, 2, 3, 4);
  // Replaces the Chinese font only; the western one given by setFont must still be there after the
  // reading.
  made->setCFont(L"仿宋");
  made->setXScaleWest(0.7);
  made->setXScaleChina(0.8);
  made->setXIntFac(0.1);
  made->setYIntFac(-0.2);
  made->setTextSize(5);
  made->setObliquingAngle(15);
  EXPECT_EQ(drawing().setTextstyle(addRecord<ZynDbTextStyleTable>(drawing().textStyleTableId(), made)), kOk);

  saveAndReadBack();
  const auto& style = open<ZynDbTextStyleTableRecord>(drawing().textstyle());
  const wchar_t* western = nullptr;
  const wchar_t* chinese = nullptr;
  style.efont(western);
  style.cfont(chinese);
  EXPECT_EQ(take(const_cast<wchar_t*>(western)), L"Both");
  EXPECT_EQ(take(const_cast<wchar_t*>(chinese)), L"仿宋");
  // The values are compared exactly, so the file must not round them, not even 0.1 or -0.2, which
  // have no exact binary form.
  EXPECT_EQ((std::vector{style.xScaleWest(), style.xScaleChina(), style.xIntFac(), style.yIntFac(), style.textSize(),
                         style.obliquingAngle()}),
            (std::vector<double>{0.7, 0.8, 0.1, -0.2, 5, 15}));
}

TEST_F(StyleTableTest, ACoordinateSystemIsInItsTableAtOnceAndKeepsItsAxesAsGiven) {
  auto* made = new ZynDbUCSTableRecord;
  EXPECT_EQ(made->setName(L"Side"), Plenk::kNotImplemented);
  nameInHost(*made, L"Front");
  made->setOrigin({1, 2, 3});
  // The axes are deliberately neither of unit length nor perpendicular: this one is 5 long, and
  // its dot product with the next is 3 + 4 + 0 = 7. Any normalizing would change what is read
  // back.
  made->setXAxis({3, 4, 0});
  made->setYAxis({1, 1, 7});
  auto& table = open<ZynDbUCSTable>(drawing().UCSTableId(), kOpenForWrite);
  ZynDbObjectId id;
  // As with blocks, the overload without an id reports a null record as kNullArgument and the one
  // with an id as kNotAvailable.
  EXPECT_EQ(table.add(nullptr), Plenk::kNullArgument);
  EXPECT_EQ(table.add(id, nullptr), Plenk::kNotAvailable);
  EXPECT_EQ(table.add(id, made), kOk);
  // The record has not been closed, so this shows that the table holds it from the call of add.
  EXPECT_TRUE(table.has(id));

  saveAndReadBack();
  const auto& system = open<ZynDbUCSTableRecord>(find(openTable<ZynDbUCSTable>(&ZynDbDatabase::getUCSTable), L"front"));
  EXPECT_EQ(system.origin(), ZynGePoint3d(1, 2, 3));
  EXPECT_EQ(system.xAxis(), ZynGeVector3d(3, 4, 0));
  EXPECT_EQ(system.yAxis(), ZynGeVector3d(1, 1, 7));
}

// A missing name has two statuses: kNotApplicable when a record is asked for and kNotAvailable
// when an id is.
TEST_F(StyleTableTest, AnApplicationIsFoundUnderTheHostsNameAndMissedWithItsOwnStatus) {
  auto* made = new ZynDbRegAppTableRecord;
  nameInHost(*made, L"Gears");
  ZynDbObjectId id = addRecord<ZynDbRegAppTable>(drawing().regAppTableId(), made);

  saveAndReadBack();
  const auto& table = openTable<ZynDbRegAppTable>(&ZynDbDatabase::getRegAppTable);
  ZynDbRegAppTableRecord* record = nullptr;
  ASSERT_EQ(table.getAt(L"gears", record, kOpenForRead), kOk);
  EXPECT_EQ(record->objectId(), sameHandle(id));
  EXPECT_EQ(table.getAt(L"Shafts", record, kOpenForRead), Plenk::kNotApplicable);
  EXPECT_EQ(table.getAt(L"Shafts", id), Plenk::kNotAvailable);
}

// These styles are added to the drawing directly and not to a symbol table. They are opened as
// plain objects afterwards, so that the class is found out and not presumed.
TEST_F(StyleTableTest, MultilineAndMultileaderStylesComeBackAsThemselves) {
  const auto add = [](ZynDbObject* style) {
    ZynDbObjectId id;
    EXPECT_EQ(drawing().addZynDbObject(id, style), kOk);
    style->close();
    return id;
  };
  const ZynDbObjectId multiline = add(new ZynDbMlineStyle);
  const ZynDbObjectId multileader = add(new ZynDbMLeaderStyle);

  saveAndReadBack();
  EXPECT_EQ(open<ZynDbObject>(sameHandle(multiline)).isA(), ZynDbMlineStyle::desc());
  EXPECT_EQ(open<ZynDbObject>(sameHandle(multileader)).isA(), ZynDbMLeaderStyle::desc());
}

}  // namespace
