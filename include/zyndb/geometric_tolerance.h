#pragma once

#include <cstdint>

#include <platform/interfaces/symbol_codes.h>
#include <zyndb/entity.h>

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

/// A geometric tolerance: a frame of up to three rows at the end of a leader.
///
/// A null style id stands for the working drawing's current tolerance style; without a style, a constructor sets
/// nothing. A text that is handed out is null when it is empty, and else the caller's to free with `delete[]`.
class ZYN_API ZynDbDimGeoTol : public ZynDbEntity {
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

  /// The tip of the arrowhead.
  ZynGePoint3d startPoint() const;
  Plenk::ErrorStatus setStartPoint(const ZynGePoint3d& point);
  /// The points of the leader after its start.
  ZynArray<ZynGePoint3d> leaderPoints() const;
  Plenk::ErrorStatus setLeaderPoints(const ZynArray<ZynGePoint3d>& points);
  /// A `zyn::symbol::Direction`.
  short direction() const;
  Plenk::ErrorStatus setDirection(short direction);

  /// An id that names no style of this kind leaves the symbol without one.
  ZynDbObjectId style() const;
  Plenk::ErrorStatus setStyle(ZynDbObjectId style);
  /// Drawing units to a millimetre of paper; until it is set, those of the sheet to which the symbol is added. Makes no
  /// open-state check, and always answers `kOk`.
  Plenk::ErrorStatus setPaperScale(double scale);
};
