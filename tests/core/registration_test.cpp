#include <cstdio>
#include <cstdlib>
#include <string>

#include <zyndb/host_services.h>
#include <zyndb/line.h>

#include "tests/support/drawing_test.h"

namespace {

/// Classes register once in a process, so the order of registration shows only in a new one.
void reportOnEarlyRegistration() {
  std::string report = GetModuleDesc() || GetModuleDesc() ? "a descriptor:" : "null:";
  for (const ZynClass* registered = ZynClass::g_pDesc; registered; registered = registered->next()) {
    report.append(" ").append(registered->name());
  }
  report += ZynDbLine::desc()->parent() ? "; a parent" : "; no parent";

  const zynhost::Application host;
  const ZynDbLine line;
  report += ZynDbEntity::cast(&line) && ZynGiDrawable::cast(&line) ? "; an entity" : "; no entity";
  std::fputs(report.c_str(), stderr);
  std::_Exit(0);
}

TEST(RegistrationDeathTest, ClassesThatTheModuleRegistersBeforeTheHostStartsFindTheirParents) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(reportOnEarlyRegistration(), ::testing::ExitedWithCode(0),
              "null: ZynDbArc ZynDbLine ZynDbEntity ZynDbObject; no parent; an entity");
}

}  // namespace
