#include <future>
#include <string>

#include <zyndb/line.h>
#include <zyndb/linear_dimension.h>
#include <zyndb/text.h>
#include <zyndb/transactions.h>

#include "tests/support/drawing_test.h"

namespace {

class ThreadsTest : public DrawingTest {
 protected:
  /// Draws under an application of its own, through transactions and a file, and answers the picture.
  static std::string drawAlone(double size, const std::wstring& file) {
    const zynhost::Application own;
    for (int i = 0; i < 100; ++i) {
      zynTransactionManagerPtr()->startTransaction();
      append(new ZynDbLine({0, size * i, 0}, {size, size * i, 0}));
      append(new ZynDbAlignedDimension({0, size * i, 0}, {size, size * i, 0}, {0, size * i + 5, 0}));
      append(new ZynDbText({size, size * i, 0}, std::to_wstring(i).c_str()));
      i % 3 == 0 ? zynTransactionManagerPtr()->abortTransaction() : zynTransactionManagerPtr()->endTransaction();
    }
    EXPECT_EQ(drawing().saveAs(file.c_str()), kOk);
    EXPECT_EQ(drawing().readJvrFile(file.c_str()), kOk);
    for (const ZynDbObjectId id : entitiesOf(drawing().currentSpaceId())) open(id).draw();
    return own.picture();
  }
};

TEST_F(ThreadsTest, TwoApplicationsDrawWhatEachDrawsAlone) {
  auto first = std::async(std::launch::async, drawAlone, 10, fileNamed(L"first"));
  auto second = std::async(std::launch::async, drawAlone, 25, fileNamed(L"second"));
  EXPECT_TRUE(first.get() == drawAlone(10, fileNamed(L"alone")));
  EXPECT_TRUE(second.get() == drawAlone(25, fileNamed(L"alone")));
  EXPECT_TRUE(entitiesOf(drawing().currentSpaceId()).empty());
}

}  // namespace
