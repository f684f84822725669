#pragma once

#include <optional>
#include <string>

#include <platform/component/ref.h>
#include <platform/interfaces/sheet.h>
#include <zyndb/paper_table_record.h>

/// What a sheet stores of its paper beside the two sides.
struct SizeRecord {
  /// None for a null paper.
  static std::optional<SizeRecord> of(const Ref<IKwPaperInfo>& paper);

  Plenk::Paper_Direction direction() const { return portrait ? Plenk::kPaperPortrait : Plenk::kPaperLandscape; }
  /// By the name, in any case of letters; none for a name that is no description's.
  std::optional<Plenk::PaperSizeDescription> description() const;

  std::wstring name;
  long longerQuotient = 0;
  bool portrait = false;
};

/// None unless the size is one of A0 to A4.
std::optional<std::wstring> standardSizeName(Plenk::PaperSizeDescription size);
/// The standard size that has these sides in landscape, to within a millimetre; or else `kPaperSizeCustom`.
Plenk::PaperSizeDescription describeSides(double width, double height);
