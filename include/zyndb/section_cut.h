#pragma once

#include <platform/interfaces/symbol_codes.h>
#include <zyndb/entity.h>

/// The marks of a cutting plane: thick strokes at its ends and corners, arrows in the direction of view, and labels.
///
/// A null style id stands for the working drawing's current cut style; without a style, a constructor sets nothing. A
/// text that is handed out is null when it is empty, and else the caller's to free with `delete[]`.
class ZYN_API ZynDbDimCuts : public ZynDbEntity {
 public:
  ZYN_DECLARE_CLASS(ZynDbDimCuts)

  explicit ZynDbDimCuts(IKwZynObject* implementation = nullptr);
  /// The same label is centred on each of the label points.
  ZynDbDimCuts(const ZynArray<ZynGePoint3d>& cutPoints, const ZynArray<ZynGePoint3d>& labelPoints, const wchar_t* label,
               short arrowDir = zyn::symbol::kViewToLeft, ZynDbObjectId style = {});

  ZynArray<ZynGePoint3d> cutsPoints() const;
  Plenk::ErrorStatus setCutsPoints(const ZynArray<ZynGePoint3d>& points);
  Plenk::ErrorStatus addCutsPoint(const ZynGePoint3d& point);
  /// The origin beyond the last.
  ZynGePoint3d cutsPoint(unsigned int index) const;

  /// Adds a further label.
  Plenk::ErrorStatus setCutsText(const wchar_t* text, const ZynGePoint3d& center);
  /// Null beyond the last.
  wchar_t* cutsText(unsigned int index) const;
  /// That of the labels, in radians. A transformation leaves it.
  double rotateAngle() const;
  Plenk::ErrorStatus setRotateAngle(double angle);

  /// A `zyn::symbol::ViewDirection`. Mirroring swaps left and right.
  short arrowDir() const;
  Plenk::ErrorStatus setArrowDir(short direction);
  /// Once set, these are the tips of the two arrows; until then they read as the origin.
  ZynGePoint3d startArrowPoint() const;
  Plenk::ErrorStatus setStartArrowPoint(const ZynGePoint3d& point);
  ZynGePoint3d endArrowPoint() const;
  Plenk::ErrorStatus setEndArrowPoint(const ZynGePoint3d& point);

  /// Kept for the application, in 32 bits; it does not change the picture.
  long type() const;
  Plenk::ErrorStatus setType(long type);

  /// An id that names no style of this kind leaves the symbol without one.
  ZynDbObjectId style() const;
  Plenk::ErrorStatus setStyle(ZynDbObjectId style);
  /// Drawing units to a millimetre of paper; until it is set, those of the sheet to which the symbol is added. Makes no
  /// open-state check, and always answers `kOk`.
  Plenk::ErrorStatus setPaperScale(double scale);
};
