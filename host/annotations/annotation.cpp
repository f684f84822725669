/*
 * Gives annotations their paper scale and moves them under transformations. Once a scale has been
 * set, entering a drawing leaves it alone. Moving and grips both work on the fields that points()
 * names, so a derived class supplies its points there and adjusts angles and lengths in
 * followPoints.
 */
#include "host/annotations/annotation.h"

#include "host/geometry/angles.h"
#include "host/objects/database.h"
#include "host/sheet/sheet.h"

namespace zynhost {

void Annotation::fields(Archive& archive) {
  Entity::fields(archive);
  archive(paperScale_);
  archive.require(geo::isFinitePositive(paperScale()));
}

HRESULT Annotation::changePaperScale(double scale) {
  return geo::isFinitePositive(scale) ? change(paperScale_, scale) : E_INVALIDARG;
}

void Annotation::enteredDrawing() {
  Entity::enteredDrawing();
  if (paperScale_) return;
  const Sheet* sheet = Sheet::showing(*this, *drawing());
  const bool followsSheet = sheet && sheet->paperInfo() && sheet->paperInfo()->updatesByScale();
  // A sheet that does not update by scale, or whose scale is not positive and finite, gives 1.
  paperScale_ = followsSheet && geo::isFinitePositive(sheet->scale()) ? sheet->scale() : 1;
}

bool Annotation::transform(const Transform& map) {
  if (!map.plane.isSimilarity()) return false;
  // A refused map has returned by now, so it changes nothing.
  willChange();
  for (geo::Vec3* point : points()) *point = map.point(*point);
  followPoints(map.plane);
  return true;
}

std::vector<geo::Vec3> Annotation::grips() const {
  std::vector<geo::Vec3> grips;
  for (const geo::Vec3* point : const_cast<Annotation*>(this)->points()) grips.push_back(*point);
  return grips;
}

double turned(double angle, const geo::Affine& map) { return geo::angleOf(map.vector(geo::direction(angle))); }

}  // namespace zynhost
