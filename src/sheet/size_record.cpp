#include "src/sheet/size_record.h"

#include <cmath>

#include <platform/geometry/paper_sizes.h>
#include <platform/text/compare.h>

namespace {

constexpr double kSideTolerance = 1;

/// For an element of `zyn::kStandardPapers`, whose order is that of the descriptions.
Plenk::PaperSizeDescription descriptionOf(const zyn::StandardPaper& paper) {
  constexpr int kStep = Plenk::kPaperSizeA1 - Plenk::kPaperSizeA0;
  return static_cast<Plenk::PaperSizeDescription>(Plenk::kPaperSizeA0 + kStep * (&paper - zyn::kStandardPapers.data()));
}

}  // namespace

std::optional<SizeRecord> SizeRecord::of(const Ref<IKwPaperInfo>& paper) {
  if (!paper) return std::nullopt;
  Bstr name;
  long longerQuotient = 0;
  long portrait = 0;
  paper->getSizeRecord(name.put(), &longerQuotient, &portrait);
  return SizeRecord{name.str(), longerQuotient, portrait != 0};
}

std::optional<Plenk::PaperSizeDescription> SizeRecord::description() const {
  for (const zyn::StandardPaper& paper : zyn::kStandardPapers) {
    if (zyn::equalsIgnoringCase(name, paper.name)) return descriptionOf(paper);
  }
  return zyn::equalsIgnoringCase(name, zyn::kCustomPaperName) ? std::optional(Plenk::kPaperSizeCustom) : std::nullopt;
}

std::optional<std::wstring> standardSizeName(Plenk::PaperSizeDescription size) {
  for (const zyn::StandardPaper& paper : zyn::kStandardPapers) {
    if (descriptionOf(paper) == size) return std::wstring(paper.name);
  }
  return std::nullopt;
}

Plenk::PaperSizeDescription describeSides(double width, double height) {
  for (const zyn::StandardPaper& paper : zyn::kStandardPapers) {
    if (std::abs(width - paper.longSide) <= kSideTolerance && std::abs(height - paper.shortSide) <= kSideTolerance) {
      return descriptionOf(paper);
    }
  }
  return Plenk::kPaperSizeCustom;
}
