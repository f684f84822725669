#pragma once

#include <zyndb/symbol_table.h>

struct IKwDbTextStyleTableRecord;

/// The lettering of texts: one font for Western characters and one for Chinese characters, each with its width factor.
/// No value is checked or converted. The caller frees the names with `SysFreeString`.
class ZYN_API ZynDbTextStyleTableRecord : public ZynDbSymbolTableRecord {
 public:
  ZYN_DECLARE_CLASS(ZynDbTextStyleTableRecord)
  using Interface = IKwDbTextStyleTableRecord;

  explicit ZynDbTextStyleTableRecord(IKwZynObject* implementation = nullptr);

  Plenk::ErrorStatus getName(wchar_t*& name) const override;
  Plenk::ErrorStatus setName(const wchar_t* name) override;

  /// The Western font.
  Plenk::ErrorStatus efont(const wchar_t*& name) const;
  Plenk::ErrorStatus setEFont(const wchar_t* name);
  /// The Chinese font.
  Plenk::ErrorStatus cfont(const wchar_t*& name) const;
  Plenk::ErrorStatus setCFont(const wchar_t* name);
  /// Sets both fonts. The numbers are ignored.
  Plenk::ErrorStatus setFont(const wchar_t* name, int = 0, int = 0, int = 0, int = 0);

  /// The two width factors.
  double xScaleWest() const;
  Plenk::ErrorStatus setXScaleWest(double factor);
  double xScaleChina() const;
  Plenk::ErrorStatus setXScaleChina(double factor);
  /// The horizontal and the vertical interval factor. The bundled host keeps them, and does not draw by them.
  double xIntFac() const;
  Plenk::ErrorStatus setXIntFac(double factor);
  double yIntFac() const;
  Plenk::ErrorStatus setYIntFac(double factor);

  /// The height of a capital.
  double textSize() const;
  Plenk::ErrorStatus setTextSize(double height);
  /// The letters' lean to the right, which the bundled host takes as radians.
  double obliquingAngle() const;
  Plenk::ErrorStatus setObliquingAngle(double angle);
};

using ZynDbTextStyleTableIterator = ZynDbIteratorOf<ZynDbTextStyleTableRecord>;

class ZYN_API ZynDbTextStyleTable : public ZynDbTableOf<ZynDbTextStyleTableRecord> {
 public:
  ZYN_DECLARE_CLASS(ZynDbTextStyleTable)

  explicit ZynDbTextStyleTable(IKwZynObject* implementation = nullptr);
};
