/*
 * Puts entities onto a sheet and turns failed status codes into exceptions. A `View` shifts its
 * own coordinates to those of the sheet. `outline` and `hatch` build an entity and pass it to
 * `add`, which sets the layer, appends the entity and closes it. `hatch` takes its boundary as ids
 * that `add` has returned, so the curves have to be added first.
 */
#include "drafting.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

void check(Plenk::ErrorStatus status, const char* file, int line) {
  if (status == Plenk::kOk) return;
  throw std::runtime_error(std::string(file) + ':' + std::to_string(line) + ": status " + std::to_string(status));
}

ZynDbPaperTableRecord& openCurrentSheet(ZynDbDatabase& drawing, ZynDb::OpenMode mode) {
  ZynDbPaperTable* sheets = nullptr;
  check(drawing.getPaperTable(sheets, ZynDb::kOpenForRead));
  const ZynDbObjectId current = sheets->CurrentPaperId();
  check(sheets->close());
  return open<ZynDbPaperTableRecord>(current, mode);
}

ZynGePoint3d View::polar(double radius, double degrees) const {
  return at(radius * std::cos(radians(degrees)), radius * std::sin(radians(degrees)));
}

ZynDbObjectId View::add(ZynDbEntity* entity, const wchar_t* layer) const {
  ZynDbObjectId id;
  check(entity->setLayer(layer));
  check(sheet_.appendZynDbEntity(id, entity));
  check(entity->close());  // Closing is what puts it on the sheet.
  return id;
}

ZynDbObjectId View::outline(std::initializer_list<Vertex> vertices, double side) const {
  auto* polyline = new ZynDbPolyline;
  for (const Vertex& vertex : vertices) {
    const ZynGePoint3d point = at(vertex.x, side * vertex.y);
    // Mirroring flips the bulge along with y, or a fillet would curve the wrong way: (21, 37) with
    // bulge 0.41 becomes (21, -37) with -0.41.
    check(polyline->addVertexAt(polyline->numVerts(), {point.x, point.y}, side * vertex.bulge));
  }
  return add(polyline, kOutlineLayer);
}

void View::hatch(const ZynArray<ZynDbObjectId>& boundary, double degrees, double spacing) const {
  // The lines of this pattern rise at 45° and lie 3 mm apart.
  auto* hatch = new ZynDbHatch;
  check(hatch->setPattern(ZynDbHatch::kStandardPattern, L"SECTION"));
  // The pattern already rises at 45°, so 45 asks for no turn and 135 for a quarter turn.
  check(hatch->setPatternAngle(radians(degrees - 45)));
  // A spacing of 1.5 gives a scale of 0.5.
  check(hatch->setPatternScale(spacing / 3));
  check(hatch->appendLoop(/*loopType=*/0, boundary));
  check(hatch->evaluateHatch());
  add(hatch, kHatchLayer);
}
