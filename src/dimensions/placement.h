#pragma once

#include <platform/component/ref.h>
#include <platform/geometry/point3d.h>
#include <platform/interfaces/database.h>
#include <platform/interfaces/dim_style.h>
#include <platform/interfaces/values.h>

// What the constructors work out from their points and their style.

/// The direction from one point to the other, in [0, 2π).
double lineAngle(const ZynGePoint3d& from, const ZynGePoint3d& to);

/// The angle of a text along that line: less a half turn where it would stand on its head, and 0 in a style that keeps
/// texts horizontal.
double dimTextAngle(IKwDbDimStyleTableRecord& style, const ZynGePoint3d& from, const ZynGePoint3d& to);

/// The point that lies that far beyond `to`, seen from `from`.
ZynGePoint3d pointAtLength(const ZynGePoint3d& from, const ZynGePoint3d& to, double length);

/// The point that lies beyond `chord`, seen from `other`, by two of the style's arrowheads and the offset.
Ref<IKwGePoint3d> arrowExtentGeometry(IKwDbDimStyleTableRecord& style, double offset, const ZynGePoint3d& chord,
                                      const ZynGePoint3d& other);

/// The scale of the drawing's current sheet where annotations follow it; else, and for a null drawing, 1.
double paperScaleFactor(const Ref<IKwDatabase>& drawing);
