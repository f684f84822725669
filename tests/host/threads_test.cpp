/*
 * Runs applications side by side on several threads, and forks children while other threads draw.
 * An application made in a thread is the one that drawing() and append() work on there while it
 * lives. One test compares pictures drawn at the same time with those from the same routine in the
 * test's own thread; the other counts the children that manage to draw.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <zyndb/arc.h>
#include <zyndb/circle.h>
#include <zyndb/line.h>
#include <zyndb/linear_dimension.h>
#include <zyndb/spline.h>
#include <zyndb/text.h>
#include <zyndb/transactions.h>

#include "tests/support/drawing_test.h"
#include "tests/support/sanitizers.h"

namespace {

class ThreadsTest : public DrawingTest {
 protected:
  /// Draws under an application of its own, through curve questions, transactions and a file, and answers the picture.
  static std::string drawAlone(double size, const std::wstring& file) {
    const zynhost::Application own;
    for (int i = 0; i < 100; ++i) {
      zynTransactionManagerPtr()->startTransaction();
      const double y = size * i;
      append(new ZynDbLine({0, y, 0}, {size, y, 0}));
      append(new ZynDbAlignedDimension({0, y, 0}, {size, y, 0}, {0, y + 5, 0}));
      append(new ZynDbText({size, y, 0}, std::to_wstring(i).c_str()));
      markCrossings(size, y);
      // Of the rounds 0 to 99, the 34 that 3 divides are undone with all that they appended, and
      // 66 stay.
      i % 3 == 0 ? zynTransactionManagerPtr()->abortTransaction() : zynTransactionManagerPtr()->endTransaction();
    }
    EXPECT_EQ(drawing().saveAs(file.c_str()), kOk);
    EXPECT_EQ(drawing().readJvrFile(file.c_str()), kOk);
    for (const ZynDbObjectId id : entitiesOf(drawing().currentSpaceId())) open(id).draw();
    return own.picture();
  }

  /// A wave across a half circle: a small circle where they cross, and the parallels of the arc.
  static void markCrossings(double size, double y) {
    ZynArray<ZynGePoint3d> fitPoints;
    // Nine points span the width: with size 40 and y 0, j = 2 gives x = 10 and y = 40 * sin(2) /
    // 4, about 9.1.
    for (int j = 0; j <= 8; ++j) fitPoints.append({size * j / 8, y + size * std::sin(j) / 4, 0});
    const ZynDbSpline wave(fitPoints);
    const ZynDbArc arc({size / 2, y, 0}, size / 3, 0, M_PI);
    ZynArray<ZynGePoint3d> crossings;
    EXPECT_EQ(wave.intersectWith(&arc, ZynDb::kIntersectAsIs, crossings), kOk);
    for (const ZynGePoint3d& crossing : crossings) append(new ZynDbCircle(crossing, {0, 0, 1}, size / 50));
    ZynArray<void*> parallels;
    EXPECT_EQ(arc.getOffsetCurves(size / 10, parallels), kOk);
    // The curves belong to the caller. They are held by owning pointers until release hands each
    // one to the drawing.
    for (auto& parallel : own(parallels)) append(parallel.release());
  }

  /// Makes and drops drawings until told to stop.
  static void keepDrawing(const std::atomic<bool>& stop) {
    while (!stop) {
      const zynhost::Application own;
      for (int i = 0; i < 50; ++i) append(new ZynDbLine({0, 1.0 * i, 0}, {1, 1.0 * i, 0}));
    }
  }

  /// Whether a child forked now can start an application and draw, within a few seconds.
  static bool aForkedChildDraws(const std::wstring& file) {
    // Only the calling thread lives on in the child, so a lock that another thread held at this
    // moment would stay locked there.
    const pid_t child = ::fork();
    if (child == 0) {
      bool worked = false;
      {
        // The inner block ends the application before _exit, which runs no destructors.
        const zynhost::Application own;
        for (int i = 0; i < 100; ++i) append(new ZynDbLine({0, 1.0 * i, 0}, {1, 1.0 * i, 0}));
        worked = drawing().saveAs(file.c_str()) == kOk && drawing().readJvrFile(file.c_str()) == kOk &&
                 entitiesOf(drawing().currentSpaceId()).size() == 100;
      }
      ::_exit(worked ? 0 : 1);
    }
    int status = 0;
    // At most 1000 waits of 10 ms, about 10 seconds, so a child stuck on a lock counts as a
    // failure and does not hang the test.
    for (int wait = 0; wait < 1000; ++wait) {
      if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return false;
  }
};

TEST_F(ThreadsTest, SeveralApplicationsDrawWhatEachDrawsAlone) {
  const std::vector<double> sizes = {10, 25, 40, 55};
  std::vector<std::future<std::string>> pictures;
  for (const double size : sizes) {
    // Each thread gets a file name of its own, since they save at the same time.
    pictures.push_back(std::async(std::launch::async, drawAlone, size, fileNamed(std::to_wstring(size))));
  }
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    EXPECT_TRUE(pictures[i].get() == drawAlone(sizes[i], fileNamed(L"alone"))) << sizes[i];
  }
  // Nothing drawn under the other applications may have landed in the drawing of the test's own.
  EXPECT_TRUE(entitiesOf(drawing().currentSpaceId()).empty());
}

TEST_F(ThreadsTest, AChildForkedWhileOtherThreadsDrawStartsAnApplicationAndDraws) {
  if (kUnderAddressSanitizer) GTEST_SKIP() << "the address sanitizer's own heap may be locked by another thread";
  std::atomic<bool> stop = false;
  // Declared after stop, so the threads are joined before the flag they read goes away. The flag
  // must be set by then, or the join never ends.
  std::vector<std::jthread> busy;
  for (int i = 0; i < 3; ++i) busy.emplace_back(keepDrawing, std::cref(stop));
  int drew = 0;
  for (int i = 0; i < 25; ++i) drew += aForkedChildDraws(fileNamed(L"child")) ? 1 : 0;
  stop = true;
  EXPECT_EQ(drew, 25);
}

}  // namespace
