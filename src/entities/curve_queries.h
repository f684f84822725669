#pragma once

#include <memory>
#include <vector>

#include <platform/interfaces/curves.h>
#include <platform/interfaces/point_array.h>
#include <zyndb/curve.h>

#include "src/core/access.h"

/// The steps of which the curve classes make their queries. Each class asks through its own interface, and each step
/// answers the access's failure when that is missing or when the host hands out no point or vector.
namespace curve_queries {

using CurveAccess = Access<IKwDbCurve>;

/// Whether the parameter lies in [0, 1], widened by the equal-point tolerance.
bool isNearlyInRange(double param);

/// Never for a vector without length.
bool haveOneDirection(const ZynGeVector3d& first, const ZynGeVector3d& second);
/// As the host's calculator measures it.
double angleFromXAxis(const ZynGeVector3d& vector);
/// Whether the two are closer than the equal-point tolerance.
bool liesAt(const ZynGePoint3d& point, const ZynGePoint3d& place);

ZynGePoint3d pointIn(IKwGePointArray& points, int index);

/// The status of an operation whose input the host may refuse.
inline Plenk::ErrorStatus acceptance(HRESULT result) { return succeeded(result) ? Plenk::kOk : Plenk::kInvalidInput; }

Plenk::ErrorStatus fixedParam(const CurveAccess& curve, double value, double& param);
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
/// Gives a new curve the shape and appends it; `kNotAvailable` when either is null.
Plenk::ErrorStatus appendShapedAs(std::unique_ptr<ZynObject> curve, const Ref<IKwDbCurve>& geometry,
                                  ZynArray<void*>& curves);
/// The same with a clone of the curve.
Plenk::ErrorStatus appendCloneShapedAs(const ZynDbCurve& curve, const Ref<IKwDbCurve>& geometry,
                                       ZynArray<void*>& curves);

/// A new curve with the layer, linetype, colour and line weight of the one that it is a piece of.
template <class Piece>
std::unique_ptr<Piece> newPieceOf(const ZynDbCurve& whole) {
  auto piece = std::make_unique<Piece>();
  if (!piece->implementation()) return nullptr;
  piece->setPropertiesFrom(&whole);
  return piece;
}

/// Puts the points in the order of their parameters, and drops those whose parameter is no number.
void sortAlong(const CurveAccess& curve, std::vector<ZynGePoint3d>& points);

}  // namespace curve_queries
