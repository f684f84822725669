#pragma once

#include <zyndb/entity.h>

/// What the symbols with a leader answer alike, each through the interface of its own `Class`. This is no runtime
/// class.
///
/// The leader runs from the start point through the leader points, which are the points after the start unless a
/// class says otherwise.
template <class Class>
class ZYN_API ZynDbLeaderSymbolOf : public ZynDbEntity {
 public:
  ZynGePoint3d startPoint() const;
  Plenk::ErrorStatus setStartPoint(const ZynGePoint3d& point);
  ZynArray<ZynGePoint3d> leaderPoints() const;
  Plenk::ErrorStatus setLeaderPoints(const ZynArray<ZynGePoint3d>& points);

  /// An id that names no style of this kind leaves the symbol without one.
  ZynDbObjectId style() const;
  Plenk::ErrorStatus setStyle(ZynDbObjectId style);
  /// Drawing units to a millimetre of paper; until it is set, those of the sheet to which the symbol is added. Makes no
  /// open-state check, and always answers `kOk`.
  Plenk::ErrorStatus setPaperScale(double scale);

 protected:
  ZynDbLeaderSymbolOf() = default;
};

/// The same for the symbols that stand on a surface unless they have been given a leader. A caption that is handed
/// out is null when it is empty, and else the caller's to free with `delete[]`.
template <class Class>
class ZYN_API ZynDbSurfaceSymbolOf : public ZynDbLeaderSymbolOf<Class> {
 public:
  /// Whether the symbol has the leader; without it, the symbol stands on the surface.
  bool leaderLine() const;
  Plenk::ErrorStatus setLeaderLine(bool on);
  /// A `zyn::symbol::LeaderStart`.
  short leaderStartMode() const;
  Plenk::ErrorStatus setLeaderStartMode(short mode);
  /// Kept for the application; it does not change the picture.
  unsigned char hideFlag() const;
  Plenk::ErrorStatus setHideFlag(unsigned char flag);

  /// Two texts that stand one above the other beside the symbol.
  wchar_t* upCaption() const;
  Plenk::ErrorStatus setUpCaption(const wchar_t* text);
  wchar_t* downCaption() const;
  Plenk::ErrorStatus setDownCaption(const wchar_t* text);

 protected:
  ZynDbSurfaceSymbolOf() = default;
};
