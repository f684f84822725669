// Frames, title blocks and parameter tables that a sheet takes from other drawings.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <platform/text/compare.h>
#include <platform/text/paths.h>
#include <zyndb/paper_table_record.h>

#include "src/core/access.h"
#include "src/core/host_objects.h"
#include "src/sheet/folded_text.h"
#include "src/sheet/insertion.h"
#include "src/sheet/list_placement.h"
#include "src/sheet/rescaling.h"
#include "src/sheet/sheet_objects.h"
#include "src/sheet/size_record.h"

namespace {

using Sheet = IKwDbPaperTableRecord;

constexpr std::wstring_view kTableExtension = L"qbt";
constexpr std::wstring_view kTableBlockStem = L"*PARATABLE";

/// A sheet that has not been added to a drawing, and closed, cannot take anything in.
bool canReceive(const Ref<Sheet>& sheet) {
  const auto block = query<IKwDbObject>(blockOf(sheet));
  return block && hasStateBit(*block, kObjFlagInDatabase);
}

/// Tags match exactly, and of several sources the last one counts.
template <class Tagged, class Sources>
void carryOver(const Ref<Tagged>& target, Sources sources, HRESULT (Tagged::*get)(BSTR*),
               HRESULT (Tagged::*set)(BSTR)) {
  // There is no early exit, so each source with the same tag overwrites the one before. A target
  // without a matching source keeps its own text.
  for (const auto& source : sources) {
    if (tagOf(source) == tagOf(target)) (target.get()->*set)(fetchText(source, get).get());
  }
}

// Keeps what was filled in on the old part when a new one takes its place. Both the definitions in
// the block and the attributes on the reference are carried over. Without an old part there is
// nothing to carry, and the new one keeps its own values.
void copyAttributeValues(const Reference& source, const Reference& target) {
  using Definition = IKwDbAttributeDefinition;
  if (!blockOf(source) || !blockOf(target)) return;
  for (const auto& definition : liveItems<Definition>(blockOf(target))) {
    carryOver(definition, liveItems<Definition>(blockOf(source)), &Definition::getDefaultText,
              &Definition::setDefaultText);
  }
  for (const auto& attribute : attributesOf(target)) {
    carryOver(attribute, attributesOf(source), &IKwDbAttribute::getValue, &IKwDbAttribute::setValue);
  }
}

/// A paper whose size has no description fits none.
bool fits(const Ref<IKwPaperInfo>& framed, const Ref<IKwPaperInfo>& paper, Plenk::PaperSizeDescription paperSize) {
  const auto theirs = SizeRecord::of(framed);
  const auto ours = SizeRecord::of(paper);
  // The described size and the orientation must both agree, so an upright frame does not fit a
  // paper of the same size that lies on its side. The longer quotient is not compared.
  return theirs && ours && theirs->description() == paperSize && theirs->portrait == ours->portrait;
}

/// For a frame or a title block, on which the place of the parts list depends.
Plenk::ErrorStatus insertUnderPartsList(const PartFile& file, const Reference& part, const Ref<Sheet>& sheet) {
  const Plenk::ErrorStatus status = file.insert(part, sheet);
  // Comes after the insertion, as the list is placed by the title block that the sheet has by
  // then. A failed insertion leaves the list where it was.
  if (status == Plenk::kOk) placePartsList(sheet);
  return status;
}

bool isTableFile(std::wstring_view path) {
  const std::size_t dot = path.rfind(L'.');
  // Only the part after the last dot counts, in any case of letters, so `a.b.QBT` passes if the
  // file exists. The disk is asked last.
  return dot != std::wstring_view::npos && zyn::equalsIgnoringCase(path.substr(dot + 1), kTableExtension) &&
         zyn::fileExists(path);
}

/// The number that a block's name carries after the stem, read as a whole number is, after white space and a plus
/// sign, but without bound: its digits, without leading zeros. Empty for none, and for one below 1.
std::wstring tableNumberOf(std::wstring_view name) {
  // The name must begin with the stem, since a shorter one would make `substr` throw. After the
  // stem, ` +007b` becomes `+007b`, then `007b`, `007` and at last `7`.
  std::wstring_view number = zyn::trimmedLeft(name.substr(kTableBlockStem.size()));
  if (number.starts_with(L'+')) number.remove_prefix(1);
  number = number.substr(0, std::min(number.find_first_not_of(L"0123456789"), number.size()));
  // For `000` the search finds nothing, and `min` turns that into the length, so the result is
  // empty instead of an exception.
  return std::wstring(number.substr(std::min(number.find_first_not_of(L'0'), number.size())));
}

bool isBelow(const std::wstring& number, const std::wstring& other) {
  // Without leading zeros, the number with fewer digits is the smaller, and equal lengths compare
  // digit by digit. So 9 is below 10, which a plain comparison of the texts would deny. Empty is
  // below every number.
  return number.size() != other.size() ? number.size() < other.size() : number < other;
}

// Adds one from the last digit on, carrying over nines: 129 becomes 130 and 99 becomes 100. Empty
// becomes 1, which numbers the first table.
std::wstring plusOne(std::wstring number) {
  for (auto digit = number.rbegin(); digit != number.rend(); ++digit) {
    if (*digit != L'9') {
      ++*digit;
      return number;
    }
    *digit = L'0';
  }
  return L'1' + number;
}

/// Beyond the largest number in use, however large, and a name that no block has in any case of letters.
std::wstring nextTableBlockName(const Ref<IKwDatabase>& drawing) {
  std::wstring largest;
  std::unordered_set<std::wstring> taken;
  for (const auto& block : allItems<IKwDbBlockTableRecord>(fetch(drawing, &IKwDatabase::blockTable))) {
    const Bstr name = fetchText(block, &IKwDbBlockTableRecord::getName);
    taken.insert(folded(name.view()));
    // The stem is matched in exact case here, while `taken` holds the names folded. A name such as
    // `*paratable5` therefore does not raise the largest number, but still bars 5.
    if (!name.view().starts_with(kTableBlockStem)) continue;
    if (const std::wstring number = tableNumberOf(name.view()); isBelow(largest, number)) largest = number;
  }
  std::wstring name;
  // Counts on past names that differ only in case. With `*PARATABLE4` and `*paratable5` in the
  // drawing, 5 is tried and found taken, and 6 is the answer.
  do {
    largest = plusOne(largest);
    name = std::wstring(kTableBlockStem) + largest;
  } while (taken.contains(folded(name)));
  return name;
}

}  // namespace

// All checks come before the first change, so a refused file leaves the sheet as it was. The new
// frame is then filled in, scaled and moved while still in its own file, and inserted last.
Plenk::ErrorStatus ZynDbPaperTableRecord::setFrameByFile(const wchar_t* path) {
  if (const Plenk::ErrorStatus refused = checkChange(*this); refused != Plenk::kOk) return refused;
  if (!zyn::fileExists(orEmpty(path))) return Plenk::kInvalidInput;
  const auto sheet = getCurrentPaper();
  const auto paper = getCurrentPaperInfo();
  if (!paper || !canReceive(sheet)) return Plenk::kNoSheetData;

  Plenk::PaperSizeDescription size{};
  // Asked of the source in force, while `fits` reads the orientation from the paper info itself.
  getPaperSizeDescription(size);
  const PartFile file(path);
  const auto framed = paperInfoOf(file.sheet());
  const Reference frame = frameOf(framed);
  if (!frame || !fits(framed, paper, size)) return Plenk::kInvalidInput;

  const double scale = scaleOf(sheet);
  const Reference oldFrame = frameOf(paper);
  copyAttributeValues(oldFrame, frame);
  // The frame's own factor is kept and multiplied by the sheet's scale: a frame stored at 2 on a
  // sheet of scale 5 is set to 10.
  setScaleFactors(frame, fetchValue(frame, &IKwDbBlockReference::getScaleX, 1) * scale);
  framed->refreshFrame();
  moveTo(frame, positionOf(oldFrame));
  // The title block follows the new frame before the insertion, because the parts list is placed
  // by it straight afterwards.
  if (const Reference title = titleOf(paper)) moveTo(title, titleBasePoint(paper, frame, scale));
  notifyChange(oldFrame);
  return insertUnderPartsList(file, frame, sheet);
}

Plenk::ErrorStatus ZynDbPaperTableRecord::setTitleByFile(const wchar_t* path) {
  if (const Plenk::ErrorStatus refused = checkChange(*this); refused != Plenk::kOk) return refused;
  if (!zyn::fileExists(orEmpty(path))) return Plenk::kInvalidInput;
  const auto sheet = getCurrentPaper();
  const auto paper = getCurrentPaperInfo();
  if (!paper || !canReceive(sheet)) return Plenk::kNoSheetData;

  const PartFile file(path);
  const Reference title = titleOf(paperInfoOf(file.sheet()));
  if (!title) return Plenk::kInvalidInput;

  const double scale = scaleOf(sheet);
  const Reference oldTitle = titleOf(paper);
  showRatio(title, scale);
  copyAttributeValues(oldTitle, title);
  // Unlike a frame, a title block takes the sheet's scale outright, whatever factor it had in its
  // file.
  setScaleFactors(title, scale);
  // A title block that replaces another takes over its position. The first one on a sheet goes
  // where the frame puts it.
  moveTo(title, oldTitle ? positionOf(oldTitle) : titleBasePoint(paper, frameOf(paper), scale));
  notifyChange(oldTitle);
  return insertUnderPartsList(file, title, sheet);
}

Plenk::ErrorStatus ZynDbPaperTableRecord::setParaTableByFile(const ZynGePoint3d& position, const wchar_t* path) {
  if (const Plenk::ErrorStatus refused = checkChange(*this); refused != Plenk::kOk) return refused;
  if (!isTableFile(orEmpty(path))) return Plenk::kInvalidInput;
  const auto sheet = getCurrentPaper();
  if (!canReceive(sheet)) return Plenk::kNoSheetData;

  const PartFile file(path);
  if (!file.sheet()) return Plenk::kInvalidInput;
  const std::vector<Reference> tables = parameterTablesOf(file.sheet());
  // A file with a sheet but no parameter table gets a status of its own, apart from one without a
  // sheet.
  if (tables.empty()) return Plenk::kNotApplicable;

  // Only the first table is taken, even if the file holds several.
  const Reference& table = tables.front();
  // The block is renamed before it goes in, with a name that is free in the receiving drawing, so
  // that it does not meet a table already there.
  if (const auto block = blockOf(table)) block->setName(Bstr(nextTableBlockName(drawingOf(sheet))).get());
  setScaleFactors(table, scaleOf(sheet));
  moveTo(table, position);
  // Inserted directly, since the parts list is not placed by parameter tables and need not move.
  return file.insert(table, sheet);
}
