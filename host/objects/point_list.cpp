#include "host/objects/point_list.h"

#include "host/objects/values.h"

namespace zynhost {

PointList::PointList(const std::vector<geo::Vec3>& points) {
  for (const geo::Vec3 point : points) items_.emplace_back(makeComponent<PointValue>(point));
}

HRESULT PointList::append(IKwGePoint3d* point, int) {
  return point ? add(makeComponent<PointValue>(valueOf(point)).get()) : E_POINTER;
}

HRESULT answer(const std::vector<geo::Vec3>& points, IKwGePointList** out) {
  return handOut(makeComponent<PointList>(points), out);
}

std::vector<geo::Vec3> valueOf(IKwGePointList* list) {
  std::vector<geo::Vec3> points;
  for (const auto& point : itemsOf(list)) points.push_back(valueOf(point.get()));
  return points;
}

}  // namespace zynhost
