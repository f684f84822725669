#include <algorithm>

#include <zyndb/extents.h>

bool ZynDbExtents::isEmpty() const {
  // The extents of an entity lie at z = 0, also those of one without a shape.
  return min_.x == kFar && min_.y == kFar && max_.x == -kFar && max_.y == -kFar;
}

Plenk::ErrorStatus ZynDbExtents::set(const ZynGePoint3d& min, const ZynGePoint3d& max) {
  *this = {min, max};
  return Plenk::kOk;
}

void ZynDbExtents::addPoint(const ZynGePoint3d& point) {
  if (isEmpty()) {
    set(point, point);
    return;
  }
  min_ = {std::min(min_.x, point.x), std::min(min_.y, point.y), std::min(min_.z, point.z)};
  max_ = {std::max(max_.x, point.x), std::max(max_.y, point.y), std::max(max_.z, point.z)};
}

void ZynDbExtents::addExt(const ZynDbExtents& other) {
  if (other.isEmpty()) return;
  for (const ZynGePoint3d& corner : {other.min_, other.max_}) addPoint(corner);
}

void ZynDbExtents::expandBy(const ZynGeVector3d& displacement) {
  if (!isEmpty()) set(min_ + displacement, max_ + displacement);
}

void ZynDbExtents::transformBy(const ZynGeMatrix3d& matrix) {
  if (isEmpty()) return;
  min_.transformBy(matrix);
  max_.transformBy(matrix);
}
