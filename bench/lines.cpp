// Many lines through the public classes. Times are for one line.

#include <unistd.h>

#include <fstream>
#include <optional>

#include <benchmark/benchmark.h>

#include <zyndb/transactions.h>

#include "bench/drawing.h"
#include "bench/floor.h"
#include "bench/harness.h"

namespace {

constexpr int kManyLines = 10 * kLineCount;

double append(int count) {
  const BenchDrawing drawing;
  return secondsEach(count, [&] { drawing.appendLines(count); });
}

double walk(int count) {
  const BenchDrawing drawing;
  drawing.appendLines(count);
  return secondsEach(count, [&] { drawing.forEachLine(ZynDb::kOpenForRead, readBothEnds); });
}

double edit(int count) {
  const BenchDrawing drawing;
  drawing.appendLines(count);
  return secondsEach(count, [&] { drawing.forEachLine(ZynDb::kOpenForWrite, moveEnd); });
}

double editInTransaction(int count) {
  const BenchDrawing drawing;
  drawing.appendLines(count);
  ZynTransactionManager& manager = *zynTransactionManagerPtr();
  return secondsEach(count, [&] {
    manager.startTransaction();
    drawing.forEachLine(ZynDb::kOpenForWrite, moveEnd);
    check(manager.endTransaction());
  });
}

double saveTo(const ScratchFile& file, int count) {
  BenchDrawing drawing;
  drawing.appendLines(count);
  return secondsEach(count,
                     [&] { check(drawing.database.saveAs(file.path.wstring().c_str(), false, ZynDb::kJvrCurrent)); });
}

// The temporary lives until saveTo has returned, so the file is removed only after the time is
// taken.
double save(int count) { return saveTo(ScratchFile(), count); }

double read(int count) {
  const ScratchFile file;
  // The drawing to save is built in a child, so this process reads into a heap that never held it.
  // The child leaves by _exit, which does not run the destructor of `file`, so the file is still
  // there to read.
  onColdHeap([&] { return saveTo(file, count); });
  BenchDrawing drawing;
  return secondsEach(count, [&] { check(drawing.database.readJvrFile(file.path.wstring().c_str())); });
}

double end(int count) {
  // The optional lets reset() end the drawing inside the timed action; a plain local would be
  // destroyed after the clock had stopped.
  std::optional<BenchDrawing> drawing(std::in_place);
  drawing->appendLines(count);
  return secondsEach(count, [&] { drawing.reset(); });
}

double residentBytes() {
  double size = 0;
  double resident = 0;
  // The first two fields of statm are the total and the resident size in pages, hence the product
  // below. Where the file cannot be read, the answer is 0.
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

/// With the wrapper, and with the id that a walk asks for.
void memory(benchmark::State& state) {
  for ([[maybe_unused]] auto round : state) {
    state.counters["bytes a line (limit 320)"] = onColdHeap([] {
      const BenchDrawing drawing;
      // Taken once the drawing exists, so that the application's own start is left out and the
      // difference is down to the lines and the walk over them.
      const double before = residentBytes();
      drawing.appendLines(kLineCount);
      drawing.forEachLine(ZynDb::kOpenForRead, readBothEnds);
      return (residentBytes() - before) / kLineCount;
    });
  }
}

/// Drawings one after another, as a program that converts them does: what the ids of one took serves the next.
void memoryOverDrawings(benchmark::State& state) {
  constexpr int kLinesADrawing = 100'000;
  constexpr int kEarly = 10;
  constexpr int kLate = 50;
  for ([[maybe_unused]] auto round : state) {
    state.counters["MB more after 50 drawings with ids than after 10 (limit 4)"] = onColdHeap([] {
      double early = 0;
      for (int count = 1; count <= kLate; ++count) {
        // The temporary drawing is gone at the end of this statement, so both readings are taken
        // with no drawing alive. Forty drawings of 100,000 lines lie between them, so 4 MB more
        // comes to one byte a line.
        BenchDrawing{}.appendLines(kLinesADrawing, /*withIds=*/true);
        if (count == kEarly) early = residentBytes();
      }
      return (residentBytes() - early) / 1e6;
    });
  }
}

Work on(int count, double (*work)(int)) {
  return [=] { return work(count); };
}

bool compareGrowth(const std::string& name, double (*work)(int)) {
  // This sets 2,000,000 lines against 200,000. Time in proportion to the lines gives a ratio of 1,
  // n log n about 1.2, and n squared 10, so a limit of 1.5 lets the first two pass.
  return compare("growth/" + name, on(kManyLines, work), 1.5, {"a tenth of the lines", on(kLineCount, work)});
}

// The floor's rows have no limit and are measured against the floor's own append, so the first
// should come out near 1 and shows how much the measuring itself varies.
const bool registered[] = {
    compare("floor/append", appendToFloor, 0),
    compare("floor/walk", walkFloor, 0),
    compare("floor/edit", editFloor, 0),
    compare("floor/save", saveFloor, 0),
    compare("floor/read", readFloor, 0),

    compare("lines/append", on(kLineCount, append), 4),
    compare("lines/walk", on(kLineCount, walk), 0.8),
    compare("lines/edit", on(kLineCount, edit), 0),
    compare("lines/edit in a transaction", on(kLineCount, editInTransaction), 8),
    compare("lines/save", on(kLineCount, save), 8, {"the floor's save", saveFloor}),
    compare("lines/read", on(kLineCount, read), 5, {"the floor's read", readFloor}),
    compare("lines/end", on(kLineCount, end), 0),
    benchmark::RegisterBenchmark("lines/memory", memory)->Iterations(1) != nullptr,
    benchmark::RegisterBenchmark("lines/memory over drawings", memoryOverDrawings)->Iterations(1) != nullptr,

    compareGrowth("append", append),
    compareGrowth("walk", walk),
    compareGrowth("edit in a transaction", editInTransaction),
    compareGrowth("save", save),
    compareGrowth("read", read),
    compareGrowth("end", end),
};

}  // namespace
