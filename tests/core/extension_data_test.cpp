#include <memory>
#include <string>

#include <zyndb/dictionary.h>
#include <zyndb/line.h>

#include "tests/support/drawing_test.h"
#include "tests/support/result_lists.h"

namespace {

using ExtensionDataTest = DrawingTest;

resbuf* listOfEveryKind() {
  const double point[] = {1.5, -2.25, 1e300};
  const long name[] = {0x7F1234567890, -2};
  char bytes[] = {'a', '\0', '\xFF'};
  const ResBinary chunk{3, bytes};
  const ResBinary emptyChunk{0, nullptr};
  return zynutBuildList(1001, L"App", 1000, L"Größe \U0001F527", 1000, L"", 1000, nullptr, 1040, 0.1, 1070, -32768,
                        1071, 2000000000, 1010, point, 330, name, 1004, &chunk, 1004, &emptyChunk, kResListBegin, -4,
                        L"<or", 5020, L"x", 2000, kResListEnd, 0);
}

TEST_F(ExtensionDataTest, EveryKindOfValueGoesUnchangedThroughDataRecordsClonesAndAFile) {
  const std::string expected = describe(zyn::ResbufList(listOfEveryKind()).get());
  ASSERT_NE(expected, "");
  auto* line = new ZynDbLine({0, 0, 0}, {1, 0, 0});
  const ZynDbObjectId lineId = append(line);
  ASSERT_EQ(setXData(*line, listOfEveryKind()), kOk);  // it is closed
  auto* record = new ZynDbXrecord;
  EXPECT_EQ(contentsOf(*record), "");
  ASSERT_EQ(setContents(*record, listOfEveryKind()), kOk);
  ZynDbObjectId recordId;
  open<ZynDbDictionary>(drawing().namedObjectsDictionaryId(), kOpenForWrite).setAt(L"Data", record, recordId);

  const std::unique_ptr<ZynDbObject> copy(ZynDbObject::cast(line->clone()));
  EXPECT_EQ(xDataOf(*copy), expected);
  setXData(*copy, zynutBuildList(1001, L"App", 1070, 1, 0));

  saveAndReadBack();
  EXPECT_EQ(xDataOf(open(sameHandle(lineId))), expected);
  EXPECT_EQ(contentsOf(open<ZynDbXrecord>(sameHandle(recordId))), expected);
}

TEST_F(ExtensionDataTest, EachApplicationKeepsItsOwnData) {
  ZynDbLine line;
  EXPECT_EQ(line.xData(), nullptr);
  setXData(line, zynutBuildList(1001, L"A", 1070, 1, 1001, L"B", 1070, 2, 1001, L"a", 1070, 3, 0));
  EXPECT_EQ(xDataOf(line), "1001:A 1070:1 1070:3 1001:B 1070:2");

  setXData(line, zynutBuildList(1001, L"C", 1070, 4, 1001, L"A", 1070, 5, 0));
  EXPECT_EQ(xDataOf(line), "1001:A 1070:5 1001:B 1070:2 1001:C 1070:4");
  EXPECT_EQ(xDataOf(line, L"b"), "1001:B 1070:2");

  setXData(line, zynutBuildList(1001, L"B", 0));
  EXPECT_EQ(line.xData(L"B"), nullptr);
  EXPECT_EQ(xDataOf(line), "1001:A 1070:5 1001:C 1070:4");
}

TEST_F(ExtensionDataTest, AListThatCannotBeStoredChangesNothing) {
  ZynDbXrecord record;
  setXData(record, zynutBuildList(1001, L"A", 1070, 1, 0));
  setContents(record, zynutBuildList(70, 1, 0));

  wchar_t application[] = L"A";
  resbuf brokenChunk{nullptr, 1004, {.binary = {-1, nullptr}}};
  const resbuf broken{&brokenChunk, 1001, {.string = application}};
  EXPECT_EQ(record.setXData(&broken), Plenk::kNotAvailable);
  EXPECT_EQ(record.setFromRbChain(broken), Plenk::kNotAvailable);
  EXPECT_EQ(record.setXData(nullptr), Plenk::kNotAvailable);
  EXPECT_EQ(setXData(record, zynutBuildList(1070, 2, 1001, L"A", 1070, 2, 0)), Plenk::kNotAvailable);
  EXPECT_EQ(setXData(record, zynutBuildList(1001, L"A", 1070, 2, 1001, nullptr, 0)), Plenk::kNotAvailable);
  EXPECT_EQ(record.rbChain(nullptr), Plenk::kNotAvailable);

  EXPECT_EQ(xDataOf(record), "1001:A 1070:1");
  EXPECT_EQ(contentsOf(record), "70:1");
}

}  // namespace
