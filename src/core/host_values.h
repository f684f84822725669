#pragma once

#include <platform/component/ref.h>
#include <platform/geometry/matrix3d.h>
#include <platform/geometry/point3d.h>
#include <platform/geometry/vector3d.h>
#include <platform/interfaces/ref_point.h>
#include <platform/interfaces/values.h>

// Each is null when the host cannot make the object.
Ref<IKwGePoint3d> makePointObject(const ZynGePoint3d& point);
Ref<IKwRefPoint> makeRefPoint(const ZynGePoint3d& point);
Ref<IKwGeVector3d> makeVectorObject(const ZynGeVector3d& vector);
Ref<IKwGeMatrix3d> makeMatrixObject(const ZynGeMatrix3d& matrix);

// A null object reads as zeros.
ZynGePoint3d pointOf(const Ref<IKwGePoint3d>& point);
ZynGePoint3d pointOf(const Ref<IKwRefPoint>& point);
ZynGeVector3d vectorOf(const Ref<IKwGeVector3d>& vector);

inline constexpr double kHalfTurnInDegrees = 180;

// Each from a math context made for the call; 0 without a host.
double equalPointTolerance();
double hostPi();
