#pragma once

#include <platform/interfaces/symbol_codes.h>
#include <zyndb/leader_symbol.h>

/// A surface roughness symbol: a tick that stands on the surface, or on the shoulder of a leader.
///
///                        upCaption
///          upValue     ______________
///        downValue    /  downCaption
///             \      /   minRough
///      excess  \    /
///               \  /
///                \/  vein
///
/// Its leader points are all of the leader, from its start to the end of the shoulder; once the start point is set,
/// the leader begins there in place of its first point.
///
/// A null style id stands for the working drawing's current roughness style; without a style, a constructor sets
/// nothing. The bundled host sizes the tick by the style's `dimtxt` and `dimscale`, which a `ZynDbDimStyleTableRecord`
/// on the style's implementation sets. A text that is handed out is null when it is empty, and else the caller's to
/// free with `delete[]`.
class ZYN_API ZynDbDimRough : public ZynDbSurfaceSymbolOf<ZynDbDimRough> {
 public:
  ZYN_DECLARE_CLASS(ZynDbDimRough)

  explicit ZynDbDimRough(IKwZynObject* implementation = nullptr);
  /// Stands at `location`, without a leader.
  ZynDbDimRough(const ZynGePoint3d& location, short symbol, const wchar_t* minRough, ZynDbObjectId style = {},
                const wchar_t* upCaption = nullptr, const wchar_t* downCaption = nullptr,
                const wchar_t* upValue = nullptr, const wchar_t* downValue = nullptr, const wchar_t* excess = nullptr,
                short vein = zyn::symbol::kNoLay);
  /// Stands on a level shoulder, as long as the tick and its widest side text, which runs from `bend` away from
  /// `start`: to the left when the two have the same x.
  ZynDbDimRough(const ZynGePoint3d& start, const ZynGePoint3d& bend, short symbol, const wchar_t* minRough,
                ZynDbObjectId style = {}, const wchar_t* upCaption = nullptr, const wchar_t* downCaption = nullptr,
                const wchar_t* upValue = nullptr, const wchar_t* downValue = nullptr, const wchar_t* excess = nullptr,
                short vein = zyn::symbol::kNoLay);

  /// A `zyn::symbol::RoughnessKind`.
  short symbol() const;
  Plenk::ErrorStatus setSymbol(short kind);
  /// The circle which says that all surfaces of the outline have this requirement.
  bool sameReqirement() const;
  Plenk::ErrorStatus setSameReqirement(bool on);
  /// A `zyn::symbol::Lay`.
  short vein() const;
  Plenk::ErrorStatus setVein(short lay);

  wchar_t* upValue() const;
  Plenk::ErrorStatus setUpValue(const wchar_t* text);
  wchar_t* downValue() const;
  Plenk::ErrorStatus setDownValue(const wchar_t* text);
  /// The machining allowance.
  wchar_t* excess() const;
  Plenk::ErrorStatus setExcess(const wchar_t* text);
  wchar_t* minRough() const;
  Plenk::ErrorStatus setMinRough(const wchar_t* text);

  /// The tip of the tick. Where the leader would cross its texts, the tick shows further along the shoulder.
  ZynGePoint3d locPoint() const;
  Plenk::ErrorStatus setLocPoint(const ZynGePoint3d& point);
  /// That of the surface, in radians; at 0 the tick stands upright. Texts stay readable from below or the right.
  double angle() const;
  Plenk::ErrorStatus setAngle(double angle);
};
