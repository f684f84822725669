// Writes the drawing that the tests keep for the native file's present version: write_format_drawing FILE

#include <platform/text/unicode.h>
#include <zyndb/database.h>
#include <zyndb/host_services.h>
#include <zynhost/application.h>

#include "fuzz/native_seeds.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  zynhost::Application host;
  ZynDbDatabase& drawing = *zyndbHostApplicationServices()->workingDatabase();
  fuzz::addEveryKind(drawing);
  return drawing.saveAs(zyn::fromUtf8(argv[1]).c_str()) == Plenk::kOk ? 0 : 1;
}
