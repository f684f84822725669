#pragma once

#include <zyndb/dimension.h>

/// One coordinate of the defining point, from the origin and without its sign, at the end of a leader that runs across
/// the measured axis. The text ends at the leader end point, unless it is too wide for the room: then the leader runs
/// from the defining point as far as the extension-line offset and two arrowheads, and the text begins beyond it.
/// Where the leader end is out of line, the leader steps aside before it comes to the dimension position. A
/// transformation takes the origin and the axes along.
class ZYN_API ZynDbOrdinateDimension : public ZynDbDimension {
 public:
  ZYN_DECLARE_CLASS(ZynDbOrdinateDimension)

  explicit ZynDbOrdinateDimension(IKwZynObject* implementation = nullptr);
  /// Measures from the drawing's origin: x for an `axisFlag` of 0, and else y. Without a style nothing is set.
  ZynDbOrdinateDimension(int axisFlag, const ZynGePoint3d& definingPoint, const ZynGePoint3d& leaderEndPoint,
                         const wchar_t* dimText = nullptr, ZynDbObjectId dimStyle = {});

  int isUsingXAxis() const;
  int isUsingYAxis() const;
  Plenk::ErrorStatus useXAxis();
  Plenk::ErrorStatus useYAxis();
  ZynGePoint3d origin() const;
  Plenk::ErrorStatus setOrigin(const ZynGePoint3d& point);
  ZynGePoint3d definingPoint() const;
  Plenk::ErrorStatus setDefiningPoint(const ZynGePoint3d& point);
  ZynGePoint3d leaderEndPoint() const;
  /// The dimension position moves along.
  Plenk::ErrorStatus setLeaderEndPoint(const ZynGePoint3d& point);
};
