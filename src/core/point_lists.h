#pragma once

#include <platform/component/ref.h>
#include <platform/geometry/point3d.h>
#include <platform/interfaces/point_list.h>
#include <zyndb/array.h>

/// Null when the host cannot make the list.
Ref<IKwGePointList> makePointCollection(const ZynArray<ZynGePoint3d>& points);
/// A null list has no points.
ZynArray<ZynGePoint3d> readPointCollection(const Ref<IKwGePointList>& list);
