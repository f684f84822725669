#pragma once

#include <cstdint>

#include <platform/interfaces/symbol_codes.h>
#include <zyndb/leader_symbol.h>

/// A row of a tolerance frame, which has a cell for each field that is filled, in this order. The texts are copied and
/// may be null. One may end in modifiers, written as circled capitals: "%c0.05Ⓜ".
struct _TAG_ZYNGEOTOLITEM {  // NOLINT(bugprone-reserved-identifier)
  /// A `zyn::symbol::Characteristic`.
  std::int32_t characteristic = 0;
  const wchar_t* tolerance = nullptr;
  const wchar_t* secondTolerance = nullptr;
  const wchar_t* thirdTolerance = nullptr;
  const wchar_t* primaryDatum = nullptr;
  const wchar_t* secondaryDatum = nullptr;
  const wchar_t* tertiaryDatum = nullptr;
  const wchar_t* firstRemark = nullptr;
  const wchar_t* secondRemark = nullptr;
  const wchar_t* thirdRemark = nullptr;
};

/// A geometric tolerance: a frame of up to three rows at the end of a leader, whose start point is the tip of its
/// arrowhead.
///
/// A null style id stands for the working drawing's current tolerance style; without a style, a constructor sets
/// nothing. A text that is handed out is null when it is empty, and else the caller's to free with `delete[]`.
class ZYN_API ZynDbDimGeoTol : public ZynDbLeaderSymbolOf<ZynDbDimGeoTol> {
 public:
  ZYN_DECLARE_CLASS(ZynDbDimGeoTol)

  explicit ZynDbDimGeoTol(IKwZynObject* implementation = nullptr);
  ZynDbDimGeoTol(const _TAG_ZYNGEOTOLITEM& firstRow, const ZynGePoint3d& start,
                 const ZynArray<ZynGePoint3d>& leaderPoints, short direction = zyn::symbol::kHorizontal,
                 ZynDbObjectId style = {});

  /// Adds a row at the bottom. `kNotAvailable`, and no change, when there are three already.
  Plenk::ErrorStatus addGeoTolItem(const _TAG_ZYNGEOTOLITEM& row);
  wchar_t* topNote() const;
  Plenk::ErrorStatus setTopNote(const wchar_t* text);
  wchar_t* bottomNote() const;
  Plenk::ErrorStatus setBottomNote(const wchar_t* text);
  /// A circle on the leader's last bend.
  bool allRoundSymbol() const;
  Plenk::ErrorStatus setAllRoundSymbol(bool on);

  /// A `zyn::symbol::Direction`.
  short direction() const;
  Plenk::ErrorStatus setDirection(short direction);
};
