/*
 * Pins down how the array grows, shifts, copies and refuses. The tests compare logical contents
 * through `elementsOf`, room through `physicalLength`, and refusals through `raises`, which looks
 * at the code of the exception thrown.
 */
#include <vector>

#include <gmock/gmock.h>

#include <platform/geometry/point3d.h>
#include <zyndb/array.h>

namespace {

using testing::ElementsAre;

std::vector<int> elementsOf(const ZynArray<int>& array) { return {array.begin(), array.end()}; }

auto raises(HRESULT code) { return testing::Throws<ZynException>(testing::Property(&ZynException::code, code)); }

TEST(Array, DoublesWhileSmallAndThenGrowsBy64Kilobytes) {
  // A full array grows by its own length, but by at least 8: 3 becomes 11 and 100 becomes 200. The
  // step is capped at 64 KB, and a point of three doubles takes 24 bytes, so 5000 grows by 65536 /
  // 24 = 2730.
  for (const auto& [full, grown] : {std::pair{0, 8}, {3, 11}, {8, 16}, {100, 200}, {5000, 5000 + 2730}}) {
    ZynArray<ZynGePoint3d> points;
    points.setLogicalLength(full);
    points.append({1, 2, 3});
    EXPECT_EQ(points.physicalLength(), grown);
    EXPECT_EQ(points[full], ZynGePoint3d(1, 2, 3));
  }
}

TEST(Array, TakesItsOwnElementsWhileItGrowsAndShifts) {
  ZynArray<int> array = {1, 2, 3};
  // The arguments refer into the array's own storage, which may move or shift during the call. The
  // contents go from 1 2 3 1 to 3 1 2 3 1 and, once index 2 is removed, to 3 1 3 1.
  array.append(array[0]);
  array.insertAt(0, array[2]);
  array.removeAt(2);
  EXPECT_THAT(elementsOf(array), ElementsAre(3, 1, 3, 1));
}

TEST(Array, ChangingALengthDropsOrZeroesTheEnd) {
  ZynArray<int> array = {1, 2, 3, 4};
  array.setPhysicalLength(3);
  array.setLogicalLength(1);
  // Growing again must give a zero, not the 2 that stood there before the cut.
  array.setLogicalLength(2);
  EXPECT_THAT(elementsOf(array), ElementsAre(1, 0));
  array.setPhysicalLength(0);
  EXPECT_TRUE(array.isEmpty());
}

TEST(Array, ACopyHasTheSameRoomAndAnAssignmentTakesWhatItNeeds) {
  ZynArray<int> source = {1, 2, 3};
  source.setPhysicalLength(20);
  const ZynArray<int> copy = source;
  ZynArray<int> target = {7, 8};
  target = source;
  source[0] = 9;
  EXPECT_EQ(copy.physicalLength(), 20);
  EXPECT_EQ(target.physicalLength(), 3);
  EXPECT_THAT(elementsOf(copy), ElementsAre(1, 2, 3));
  EXPECT_THAT(elementsOf(target), ElementsAre(1, 2, 3));
}

TEST(Array, KeepsItsElementsWhenARequestCannotBeMet) {
  ZynArray<int> array = {1, 2};
  EXPECT_THAT([&] { array.setPhysicalLength(1 << 30); }, raises(E_OUTOFMEMORY));
  EXPECT_THAT([&] { array.setLogicalLength(-1); }, raises(E_INVALIDARG));
  // With two elements, 2 is the last valid place to insert and 1 the last index to remove.
  EXPECT_THAT([&] { array.insertAt(3, 0); }, raises(E_INVALIDARG));
  EXPECT_THAT([&] { array.removeAt(2); }, raises(E_INVALIDARG));
  EXPECT_THAT(elementsOf(array), ElementsAre(1, 2));
}

}  // namespace
