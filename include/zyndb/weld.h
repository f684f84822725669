#pragma once

#include <cstdint>

#include <platform/interfaces/symbol_codes.h>
#include <zyndb/leader_symbol.h>

/// What a weld symbol says. The numbers are those of symbol_codes.h, and the texts are copied and may be null.
struct _TAG_ZYNWELDITEM {  // NOLINT(bugprone-reserved-identifier)
  /// Each a `WeldSign`.
  std::int32_t arrowSideSign = 0;
  std::int32_t otherSideSign = 0;
  /// Each a `WeldContour`.
  std::int32_t arrowSideContour = 0;
  std::int32_t otherSideContour = 0;
  /// Any number but 0 shows the strip, on the other side.
  std::int32_t backingStrip = 0;
  /// A `WeldExtent`.
  std::int32_t extent = 0;
  /// An `IdentificationLine`. None is drawn for a weld that has the same sign on both sides.
  std::int16_t identificationLine = 0;
  /// In the tail, which holds "process/quality/filler".
  const wchar_t* process = nullptr;
  /// To the left of the sign, such as "a5".
  const wchar_t* arrowSideSize = nullptr;
  const wchar_t* otherSideSize = nullptr;
  /// To its right, such as "3x50(100)".
  const wchar_t* arrowSideLength = nullptr;
  const wchar_t* otherSideLength = nullptr;
  const wchar_t* quality = nullptr;
  /// Of the groove. From the sign outwards stand its contour, its finish, the root gap and this angle.
  const wchar_t* arrowSideAngle = nullptr;
  const wchar_t* otherSideAngle = nullptr;
  const wchar_t* filler = nullptr;
  const wchar_t* arrowSideGap = nullptr;
  const wchar_t* otherSideGap = nullptr;
  const wchar_t* arrowSideFinish = nullptr;
  const wchar_t* otherSideFinish = nullptr;
  /// Only 1 raises the flag of a weld that is made on site.
  std::int32_t onSite = 0;
  /// Any number but 0 adds the Z of staggered welds.
  std::int32_t staggered = 0;
};

/// A weld symbol: an arrow to the joint, and a reference line with the weld's signs that carries the leader on. The
/// start point is the tip of the arrowhead.
///
/// A null style id stands for the working drawing's current weld style; without a style, a constructor sets nothing.
class ZYN_API ZynDbDimWeld : public ZynDbLeaderSymbolOf<ZynDbDimWeld> {
 public:
  ZYN_DECLARE_CLASS(ZynDbDimWeld)

  explicit ZynDbDimWeld(IKwZynObject* implementation = nullptr);
  /// The item cannot be read or changed afterwards.
  ZynDbDimWeld(const _TAG_ZYNWELDITEM& item, const ZynGePoint3d& start, const ZynArray<ZynGePoint3d>& leaderPoints,
               short direction = zyn::symbol::kHorizontal, ZynDbObjectId style = {});

  /// A `zyn::symbol::Direction`.
  short direction() const;
  Plenk::ErrorStatus setDirection(short direction);
};
