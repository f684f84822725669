#include "host/tables/ucs.h"

#include "host/geometry/angles.h"

namespace zynhost {

void Ucs::fields(Archive& archive) {
  Record::fields(archive);
  archive(origin_, xAxis_, yAxis_);
}

geo::Affine Ucs::frame() const {
  const geo::Vec2 x = geo::direction(geo::angleOf(xAxis_.xy()));
  return {x, cross(x, yAxis_.xy()) < 0 ? -leftOf(x) : leftOf(x), origin_.xy()};
}

HRESULT Ucs::worldToUcs(IKwGePoint3d* point, IKwGePoint3d** out) {
  const geo::Vec3 relative = valueOf(point) - origin_;
  const geo::Affine axes = frame();
  return answer({dot(relative.xy(), axes.xAxis), dot(relative.xy(), axes.yAxis), relative.z}, out);
}

HRESULT Ucs::ucsToWorld(IKwGePoint3d* point, IKwGePoint3d** out) {
  return answer(Transform{frame(), 1, origin_.z}.point(valueOf(point)), out);
}

}  // namespace zynhost
