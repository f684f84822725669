#pragma once

#include <platform/component/implements.h>

#include "host/objects/answers.h"

namespace zynhost {

/// A point handed out as an object of its own, such as a grip or an intersection.
template <class Interface>
class PointComponent final : public Component<Interface> {
 public:
  explicit PointComponent(geo::Vec3 point) : point_(point) {}

  HRESULT getPoint(IKwGePoint3d** out) override { return answer(point_, out); }

 private:
  geo::Vec3 point_;
};

}  // namespace zynhost
