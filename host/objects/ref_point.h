#pragma once

#include <platform/interfaces/ref_point.h>

#include "host/objects/answers.h"
#include "host/objects/object.h"

namespace zynhost {

/// In this host a reference point follows nothing. So whoever is given one may keep just its value.
class RefPoint final : public Implements<Object, IKwRefPoint> {
 public:
  void fields(Archive& archive) override;

  HRESULT moveTo(geo::Vec3 point) { return change(point_, point); }

  HRESULT setKind(long kind) override { return kind == kRefPointFixed ? S_OK : E_NOTIMPL; }
  HRESULT setPoint(IKwGePoint3d* point) override { return moveTo(valueOf(point)); }
  HRESULT getPoint(IKwGePoint3d** out, int) override { return answer(point_, out); }

 private:
  geo::Vec3 point_;
};

/// Hands out a new reference point.
HRESULT answer(geo::Vec3 point, IKwRefPoint** out);
/// A null object reads as the origin.
geo::Vec3 valueOf(IKwRefPoint* point);

}  // namespace zynhost
