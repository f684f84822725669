#pragma once

#include <memory>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include <zyndb/block_table.h>
#include <zyndb/database.h>
#include <zyndb/host_services.h>
#include <zyndb/line.h>
#include <zyndb/open.h>
#include <zynhost/application.h>

/// A measurement of work that failed would mean nothing.
inline void check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("the work failed");
}

inline void check(Plenk::ErrorStatus status) { check(status == Plenk::kOk); }

inline void readBothEnds(const ZynDbLine& line) { benchmark::DoNotOptimize(line.startPoint().x + line.endPoint().y); }

inline void moveEnd(ZynDbLine& line) { check(line.setEndPoint({0, 20, 0})); }

/// An application with its working drawing, whose model space is open for writing.
struct BenchDrawing {
  BenchDrawing() {
    ZynDbObject* object = nullptr;
    check(zyndbOpenObject(object, database.currentSpaceId(), ZynDb::kOpenForWrite));
    space = ZynDbBlockTableRecord::cast(object);
  }

  /// Each line added by the form that hands out its id, if `withIds`.
  void appendLines(int count, bool withIds = false) const {
    for (int i = 0; i < count; ++i) {
      auto* line = new ZynDbLine({1.0 * i, 0, 0}, {1.0 * i, 10, 0});
      ZynDbObjectId id;
      check(withIds ? space->appendZynDbEntity(id, line) : space->appendZynDbEntity(line));
      check(line->close());
    }
  }

  /// Opens each line, hands it to `use`, and closes it.
  template <class Use>
  void forEachLine(ZynDb::OpenMode mode, Use use) const {
    ZynDbBlockTableRecordIterator* made = nullptr;
    check(space->newIterator(made));
    for (const std::unique_ptr<ZynDbBlockTableRecordIterator> lines(made); !lines->done(); lines->step()) {
      ZynDbEntity* entity = nullptr;
      check(lines->getEntity(entity, mode));
      use(static_cast<ZynDbLine&>(*entity));
      entity->close();
    }
  }

  zynhost::Application host;
  ZynDbDatabase& database = *zyndbHostApplicationServices()->workingDatabase();
  ZynDbBlockTableRecord* space = nullptr;
};
