#pragma once

#include <platform/interfaces/curves.h>
#include <zyndb/curve.h>

#include "src/core/access.h"

/// The steps of which the curve classes make their queries. Each class asks through its own interface, and each step
/// answers the access's failure when that is missing or when the host hands out no point or vector.
namespace curve_queries {

using CurveAccess = Access<IKwDbCurve>;

/// Whether the parameter lies in [0, 1], widened by the equal-point tolerance.
bool isNearlyInRange(double param);

/// A missing point object reads as the origin.
Plenk::ErrorStatus endOrOrigin(const CurveAccess& curve, HRESULT (IKwDbCurve::*end)(IKwGePoint3d**),
                               ZynGePoint3d& point);

/// These two take a parameter that is nearly in range as it is.
Plenk::ErrorStatus pointAtParam(const CurveAccess& curve, double param, ZynGePoint3d& point);
Plenk::ErrorStatus distAtParam(const CurveAccess& curve, double param, double& distance);

/// These two write 0 when they refuse.
Plenk::ErrorStatus paramAtPoint(const CurveAccess& curve, const ZynGePoint3d& point, double& param);
Plenk::ErrorStatus paramAtDist(const CurveAccess& curve, double distance, double& param);

Plenk::ErrorStatus firstDeriv(const CurveAccess& curve, double param, ZynGeVector3d& derivative);
Plenk::ErrorStatus secondDeriv(const CurveAccess& curve, double param, ZynGeVector3d& derivative);

/// The host's parallel curve; null when there is none.
Ref<IKwDbCurve> offsetGeometry(const CurveAccess& curve, double leftward);
/// Appends a clone of the curve that has the given shape; `kNotAvailable` for a null one.
Plenk::ErrorStatus appendCloneShapedAs(const ZynDbCurve& curve, const Ref<IKwDbCurve>& geometry,
                                       ZynArray<void*>& curves);

}  // namespace curve_queries
