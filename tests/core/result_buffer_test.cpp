#include <numbers>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include <zyndb/memory.h>
#include <zyndb/result_buffer.h>

namespace {

using testing::DoubleNear;
using testing::ElementsAre;

TEST(ResultBuffer, AGroupCodeTellsTheKindOfItsValue) {
  const std::pair<int, std::vector<int>> kinds[] = {
      {kResValString, {0, 9, 102, 105, 999, 1003, 1005, 1009}},
      {kResValShort, {16, 18, 60, 299, 389, 1070}},
      {kResValPoint3d, {10, 15, 17, 219, 1013}},
      {kResValReal, {27, 38, 149, 1059}},
      {kResValLong, {90, 1071}},
      {kResValName, {310, 369, 399}},
      {kResValNone, {19, 37, 103, 420, 1014, 1072, 4999}},
      {1004, {1004}},
      {5016, {5016}},
      {-3, {-3}},
  };
  for (const auto& [kind, codes] : kinds) {
    for (const int code : codes) EXPECT_EQ(groupCodeValueType(code), kind) << code;
  }
}

TEST(ResultBuffer, ABuiltListHoldsItsOwnCopyOfEveryKindOfValue) {
  std::wstring text = L"图纸";
  std::string bytes("a\0b", 3);
  const ResBinary chunk{3, bytes.data()};
  const double point[] = {1, 2, 3};
  const long name[] = {1L << 40, 5};
  const zyn::ResbufList list(zynutBuildList(1, text.c_str(), 10, point, kResListBegin, 70, -7, kResListEnd, 40, 2.5,
                                            1071, 100000, 330, name, 1004, &chunk, -4, L"other", 2, nullptr, 5000, 70));
  text[0] = bytes[2] = '?';

  std::vector<int> codes;
  std::vector<resbuf::Value> values;
  for (const resbuf* node = list.get(); node; node = node->next) {
    codes.push_back(node->code);
    values.push_back(node->value);
  }
  ASSERT_THAT(codes, ElementsAre(1, 10, 5016, 70, 5017, 40, 1071, 330, 1004, -4, 2));
  EXPECT_STREQ(values[0].string, L"图纸");
  EXPECT_THAT(values[1].point, ElementsAre(1, 2, 3));
  EXPECT_EQ(values[3].int16, -7);
  EXPECT_EQ(values[5].real, 2.5);
  EXPECT_EQ(values[6].int32, 100000);
  EXPECT_THAT(values[7].name, ElementsAre(1L << 40, 5));
  EXPECT_EQ(std::string(values[8].binary.bytes, values[8].binary.length), std::string("a\0b", 3));
  EXPECT_STREQ(values[9].string, L"other");
  EXPECT_EQ(values[10].string, nullptr);
}

TEST(ResultBuffer, AListThatCannotBeBuiltIsNullAndLeavesNothingBehind) {
  char byte = 0;
  const ResBinary negative{-1, &byte};
  const ResBinary missing{4, nullptr};
  EXPECT_EQ(zynutBuildList(0), nullptr);
  EXPECT_EQ(zynutBuildList(1, L"made", 1004, &negative, 0), nullptr);
  EXPECT_EQ(zynutBuildList(1, L"made", 1004, &missing, 0), nullptr);
  EXPECT_EQ(zynutBuildList(1, L"made", 10, nullptr, 0), nullptr);
  EXPECT_EQ(zynutNewRb(0x10001), nullptr);
}

TEST(ResultBuffer, ReleasingFreesWhatAnExtensionPutInFromTheLibrarysHeap) {
  resbuf* list = zynutNewRb(kResValString);
  list->value.string = zyn__strdup(L"text");
  EXPECT_GE(zyn__msize(list->value.string), sizeof L"text");
  list->next = zynutNewRb(kResValBinary);
  list->next->value.binary = {8, static_cast<char*>(zyn_malloc(8))};
  list->next->next = zynutNewRb(kResValBinary);
  EXPECT_EQ(zynutRelRb(list), kResultNormal);
  EXPECT_EQ(zynutRelRb(nullptr), kResultError);
}

TEST(Polar, KeepsTheHeightAndMayWriteOverItsInput) {
  double point[] = {1, 2, 3};
  zynutPolar(point, std::numbers::pi / 2, 5, point);
  EXPECT_THAT(point, ElementsAre(DoubleNear(1, 1e-12), 7, 3));
}

}  // namespace
