#include "src/dimensions/placement.h"

#include <numbers>

#include <platform/interfaces/calculator.h>
#include <platform/interfaces/sheet.h>

#include "src/core/creation.h"
#include "src/core/host_values.h"
#include "src/sheet/sheet_objects.h"

namespace {

using Style = IKwDbDimStyleTableRecord;

VARIANT_BOOL paperInfoFlag(const Ref<IKwDbPaperTableRecord>& sheet) {
  return fetchValue(paperInfoOf(sheet), &IKwPaperInfo::getUpdateByScale);
}

}  // namespace

double lineAngle(const ZynGePoint3d& from, const ZynGePoint3d& to) {
  double angle = 0;
  if (const auto calculator = createGeCalculator()) {
    calculator->lineAngle(makePointObject(from).get(), makePointObject(to).get(), &angle);
  }
  return angle;
}

double dimTextAngle(Style& style, const ZynGePoint3d& from, const ZynGePoint3d& to) {
  using std::numbers::pi;
  if (fetchValue(&style, &Style::dimtih) != 0) return 0;
  const double angle = lineAngle(from, to);
  const double tolerance = ZynGeContext::gTol.equalPoint();
  return angle >= pi / 2 + tolerance && angle <= 3 * pi / 2 + tolerance ? angle - pi : angle;
}

ZynGePoint3d pointAtLength(const ZynGePoint3d& from, const ZynGePoint3d& to, double length) {
  const auto start = makePointObject(to);
  Ref<IKwGePoint3d> end;
  if (const auto calculator = createGeCalculator()) {
    calculator->pointAtLength(makePointObject(from).get(), start.get(), start.get(), length, end.put());
  }
  return pointOf(end);
}

Ref<IKwGePoint3d> arrowExtentGeometry(Style& style, double offset, const ZynGePoint3d& chord,
                                      const ZynGePoint3d& other) {
  const double length = (2 * fetchValue(&style, &Style::dimasz) + offset) * fetchValue(&style, &Style::dimscale, 1);
  return makePointObject(pointAtLength(other, chord, length));
}

double paperScaleFactor(const Ref<IKwDatabase>& drawing) {
  const auto sheet = fetch(drawing, &IKwDatabase::currentSheet);
  return paperInfoFlag(sheet) == VARIANT_TRUE ? fetchValue(sheet, &IKwDbPaperTableRecord::getScale, 1) : 1;
}
