#include "host/entities/hatch.h"

#include <cmath>
#include <utility>

#include <platform/text/compare.h>
#include <platform/text/paths.h>
#include <zynhost/file_system.h>

#include "host/geometry/angles.h"
#include "host/objects/session.h"

namespace zynhost {
namespace {

void mirrorInXAxis(gfx::LineFamily& family) {
  family.angle = -family.angle;
  family.origin.y = -family.origin.y;
  family.step.y = -family.step.y;
}

}  // namespace

static void transfer(Archive& archive, gfx::LineFamily& family) {
  archive(family.angle, family.origin, family.step, family.dashes);
}

void Hatch::fields(Archive& archive) {
  Area::fields(archive);
  archive(type_, name_, pattern_, degrees_, scale_, origin_, mirrored_);
}

HRESULT Hatch::setPatternName(const wchar_t* name) {
  if (!zyn::equalsIgnoringCase(name_, orEmpty(name))) change(pattern_, {});
  return change(name_, name);
}

HRESULT Hatch::loadPatternFile(const wchar_t* path) {
  const Session* session = Session::current();
  const auto named = zyn::toBuiltPath(orEmpty(path));
  const auto bytes = session && named ? session->fileSystem().read(*named) : std::nullopt;
  auto pattern = bytes ? gfx::readPattern(*bytes, name_) : std::nullopt;
  return pattern ? change(pattern_, std::move(*pattern)) : E_FAIL;
}

bool Hatch::transform(const Transform& map) {
  if (!std::isnormal(map.plane.scale()) || !Area::transform(map)) return false;
  const geo::Vec2 axis = geo::direction(angle());
  degrees_ += geo::turnBetween(axis, map.plane.vector(axis)) * 180 / geo::kPi;
  scale_ *= map.plane.scale();
  origin_ = map.plane.point(origin_);
  mirrored_ = mirrored_ != map.plane.mirrors();
  return true;
}

gfx::Hatch Hatch::placed() const {
  gfx::Fill area = coveredArea();
  gfx::Hatch hatch{std::move(area.loops), pattern_, angle(), scale_, area.united};
  const geo::Vec2 shift = geo::Affine::rotation(-angle()).vector(origin_) * geo::fraction(1, std::abs(scale_));
  for (gfx::LineFamily& family : hatch.pattern) {
    if (mirrored_) mirrorInXAxis(family);
    family.origin = family.origin + shift;
  }
  return hatch;
}

void Hatch::describe(gfx::DisplayList& list, const Nesting&) const {
  // The pattern has dashes of its own, which a linetype would only break up.
  list.setPen({list.pen().rgb, list.pen().width});
  for (const geo::Segment& line : placed().lines()) list.addLine(line.start(), line.end());
}

}  // namespace zynhost
