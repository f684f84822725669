#pragma once

#include <cstdint>

/// What the numbers of the engineering symbols mean to the bundled host. The library hands any number through, and the
/// host keeps it; one that is not listed here shows like the first of its list.
namespace zyn::symbol {

enum LeaderStart : std::int16_t {
  /// An arrowhead, or a datum's foot.
  kUsualStart,
  kDotStart,
  kPlainStart,
};

/// Of a tolerance frame and of a weld's reference line. A vertical one is read from the right.
enum Direction : std::int16_t { kHorizontal, kVertical };

// Surface roughness

enum RoughnessKind : std::int16_t { kAnyProcess, kRemovalRequired, kRemovalProhibited };

enum Lay : std::int16_t {
  kNoLay,
  kParallelLay,
  kPerpendicularLay,
  kCrossedLay,
  kMultidirectionalLay,
  kCircularLay,
  kRadialLay,
  kParticulateLay,
};

// Welds

enum WeldSign : std::int32_t {
  kNoWeld,
  kSquareButtWeld,
  kVButtWeld,
  kBevelButtWeld,
  kYButtWeld,
  kHalfYButtWeld,
  kUButtWeld,
  kJButtWeld,
  kBackingRun,
  kFilletWeld,
  kPlugWeld,
  kSpotWeld,
  kSeamWeld,
  kFlangedWeld,
};

enum WeldContour : std::int32_t { kAnyContour, kFlatContour, kConvexContour, kConcaveContour };

enum WeldExtent : std::int32_t { kAlongJoint, kAllRound, kOnThreeSides };

/// The dashed line beside the reference line marks the other side of the joint. Without it, the other side is above.
enum IdentificationLine : std::int16_t { kDashesBelow, kDashesAbove, kNoDashes };

// Geometric tolerances

enum Characteristic : std::int32_t {
  kNoCharacteristic,
  kStraightness,
  kFlatness,
  kRoundness,
  kCylindricity,
  kLineProfile,
  kSurfaceProfile,
  kParallelism,
  kPerpendicularity,
  kAngularity,
  kPosition,
  kConcentricity,
  kSymmetry,
  kCircularRunout,
  kTotalRunout,
};

// Datums

enum DatumFrame : std::int16_t { kSquareFrame, kRoundFrame };

enum DatumFoot : std::int16_t { kFilledTriangle, kOpenTriangle, kBarFoot };

// Section cuts

/// Where the arrows point, for someone who walks from the first cut point to the last.
enum ViewDirection : std::int16_t { kViewToLeft, kViewToRight, kNoArrows };

}  // namespace zyn::symbol
