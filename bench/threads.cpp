// Threads that each have an application and a drawing of their own, which should not wait on one another. Times are
// for all the threads' work, from the moment that they all start. A disk takes the flushed files of eight saves in
// eight times as long as one, whatever the threads do, so the limit stands for files in memory, and the row that saves
// to the disk shows what the disk adds.

#include <chrono>
#include <filesystem>
#include <latch>
#include <thread>
#include <vector>

#include <zyndb/transactions.h>

#include "bench/drawing.h"
#include "bench/floor.h"
#include "bench/harness.h"

namespace {

/// The lines appended, walked, edited in a transaction, saved, and read into another drawing.
void workOfOneThread(int thread, const std::filesystem::path& folder) {
  const ScratchFile file(thread, folder);
  {
    BenchDrawing drawing;
    drawing.appendLines(kLineCount);
    drawing.forEachLine(ZynDb::kOpenForRead, readBothEnds);
    ZynTransactionManager& manager = *zynTransactionManagerPtr();
    manager.startTransaction();
    drawing.forEachLine(ZynDb::kOpenForWrite, moveEnd);
    check(manager.endTransaction());
    check(drawing.database.saveAs(file.path.wstring().c_str(), false, ZynDb::kJvrCurrent));
  }
  BenchDrawing drawing;
  check(drawing.database.readJvrFile(file.path.wstring().c_str()));
}

Work together(int count, const std::filesystem::path& folder = folderInMemory()) {
  return [count, folder] {
    std::latch ready(count + 1);
    std::latch go(1);
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < count; ++thread) {
      threads.emplace_back([&, thread] {
        ready.count_down();
        go.wait();
        workOfOneThread(thread, folder);
      });
    }
    ready.arrive_and_wait();
    const auto start = std::chrono::steady_clock::now();
    go.count_down();
    threads.clear();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
}

const Yardstick oneThread{"one thread", together(1)};
const Yardstick oneThreadOnDisk{"one thread", together(1, std::filesystem::temp_directory_path())};

const bool registered[] = {
    compare("threads/8 over 1", together(8), 1.5, oneThread),
    compare("threads/4 over 1", together(4), 0, oneThread),
    compare("threads/8 over 1, saved to disk", together(8, std::filesystem::temp_directory_path()), 0, oneThreadOnDisk),
};

}  // namespace
