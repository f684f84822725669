#include "src/core/point_lists.h"

#include "src/core/creation.h"
#include "src/core/host_values.h"
#include "src/core/walk.h"

Ref<IKwGePointList> makePointCollection(const ZynArray<ZynGePoint3d>& points) {
  auto list = createPointList();
  if (!list) return nullptr;
  for (const ZynGePoint3d& point : points) list->append(makePointObject(point).get(), 0);
  return list;
}

ZynArray<ZynGePoint3d> readPointCollection(const Ref<IKwGePointList>& list) {
  ZynArray<ZynGePoint3d> points;
  for (const auto& point : listItems<IKwGePoint3d>(list)) points.append(pointOf(point));
  return points;
}
