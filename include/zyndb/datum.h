#pragma once

#include <platform/interfaces/symbol_codes.h>
#include <zyndb/leader_symbol.h>

/// A datum symbol: a foot on the feature, tied by a stem, or by a leader in its place, to a frame with an upright name.
/// Its captions stand beside the frame.
///
/// A null style id stands for the working drawing's current datum style; without a style, a constructor sets nothing. A
/// text that is handed out is null when it is empty, and else the caller's to free with `delete[]`.
class ZYN_API ZynDbDimDatum : public ZynDbSurfaceSymbolOf<ZynDbDimDatum> {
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

  /// Where the foot stands while there is no leader.
  ZynGePoint3d basePoint() const;
  Plenk::ErrorStatus setBasePoint(const ZynGePoint3d& point);
  /// Once it is set, the centre of the frame; until then it reads as the origin.
  ZynGePoint3d locPoint() const;
  Plenk::ErrorStatus setLocPoint(const ZynGePoint3d& point);
  /// That of the surface on which the foot stands, in radians; at 0 the stem rises straight up.
  double symbolAngle() const;
  Plenk::ErrorStatus setSymbolAngle(double angle);

  /// A `zyn::symbol::DatumFrame`: the style's until it is set. The setter makes no open-state check and answers `kOk`,
  /// unless the datum's drawing has ended or has been read over.
  short symbolFrmStyle() const;
  Plenk::ErrorStatus setSymbolFrmStyle(short frame);
  /// The same for the `zyn::symbol::DatumFoot`.
  short symbolStaStyle() const;
  Plenk::ErrorStatus setSymbolStaStyle(short foot);

  /// Both are kept for the application, and do not change the picture.
  int datumAim() const;
  Plenk::ErrorStatus setDatumAim(int aim);
  int datumMode() const;
  Plenk::ErrorStatus setDatumMode(int mode);
};
