#pragma once

#include <platform/interfaces/symbol_codes.h>
#include <zyndb/entity.h>

/// A datum symbol: a foot on the feature, tied to a frame with an upright name.
///
/// A null style id stands for the working drawing's current datum style; without a style, a constructor sets nothing. A
/// text that is handed out is null when it is empty, and else the caller's to free with `delete[]`.
class ZYN_API ZynDbDimDatum : public ZynDbEntity {
 public:
  ZYN_DECLARE_CLASS(ZynDbDimDatum)

  explicit ZynDbDimDatum(IKwZynObject* implementation = nullptr);
  /// Stands at `base` on a short stem.
  ZynDbDimDatum(const ZynGePoint3d& base, int mode, double angle, const wchar_t* name, ZynDbObjectId style = {});
  /// Has its foot at `start`, and its frame at the end of a leader.
  ZynDbDimDatum(const ZynGePoint3d& start, const ZynGePoint3d& end, double angle, const wchar_t* name,
                ZynDbObjectId style = {});

  wchar_t* datumName() const;
  Plenk::ErrorStatus setDatumName(const wchar_t* text);
  /// The captions stand beside the frame, one above the other.
  wchar_t* upCaption() const;
  Plenk::ErrorStatus setUpCaption(const wchar_t* text);
  wchar_t* downCaption() const;
  Plenk::ErrorStatus setDownCaption(const wchar_t* text);

  /// Where the foot stands while there is no leader.
  ZynGePoint3d basePoint() const;
  Plenk::ErrorStatus setBasePoint(const ZynGePoint3d& point);
  /// Once it is set, the centre of the frame; until then it reads as the origin.
  ZynGePoint3d locPoint() const;
  Plenk::ErrorStatus setLocPoint(const ZynGePoint3d& point);
  /// That of the surface on which the foot stands, in radians; at 0 the stem rises straight up.
  double symbolAngle() const;
  Plenk::ErrorStatus setSymbolAngle(double angle);

  /// Whether the symbol has the leader in place of the stem.
  bool leaderLine() const;
  Plenk::ErrorStatus setLeaderLine(bool on);
  ZynGePoint3d startPoint() const;
  Plenk::ErrorStatus setStartPoint(const ZynGePoint3d& point);
  /// The points of the leader after its start.
  ZynArray<ZynGePoint3d> leaderPoints() const;
  Plenk::ErrorStatus setLeaderPoints(const ZynArray<ZynGePoint3d>& points);
  /// A `zyn::symbol::LeaderStart`.
  short leaderStartMode() const;
  Plenk::ErrorStatus setLeaderStartMode(short mode);

  /// A `zyn::symbol::DatumFrame`: the style's until it is set. The setter makes no open-state check and answers `kOk`.
  short symbolFrmStyle() const;
  Plenk::ErrorStatus setSymbolFrmStyle(short frame);
  /// The same for the `zyn::symbol::DatumFoot`.
  short symbolStaStyle() const;
  Plenk::ErrorStatus setSymbolStaStyle(short foot);

  /// These three are kept for the application, and do not change the picture.
  int datumAim() const;
  Plenk::ErrorStatus setDatumAim(int aim);
  int datumMode() const;
  Plenk::ErrorStatus setDatumMode(int mode);
  unsigned char hideFlag() const;
  Plenk::ErrorStatus setHideFlag(unsigned char flag);

  /// An id that names no style of this kind leaves the symbol without one.
  ZynDbObjectId style() const;
  Plenk::ErrorStatus setStyle(ZynDbObjectId style);
  /// Drawing units to a millimetre of paper; until it is set, those of the sheet to which the symbol is added. Makes no
  /// open-state check, and always answers `kOk`.
  Plenk::ErrorStatus setPaperScale(double scale);
};
