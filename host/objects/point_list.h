#pragma once

#include <vector>

#include <platform/interfaces/point_list.h>

#include "host/geometry/vec.h"
#include "host/objects/lists.h"

namespace zynhost {

class PointList final : public List<IKwGePointList> {
 public:
  explicit PointList(const std::vector<geo::Vec3>& points = {});

  HRESULT append(IKwGePoint3d* point, int) override;
  HRESULT listObject(IUnknown** out) override { return handOut(this, out); }
};

HRESULT answer(const std::vector<geo::Vec3>& points, IKwGePointList** out);
/// A null list has no points.
std::vector<geo::Vec3> valueOf(IKwGePointList* list);

}  // namespace zynhost
