/*
 * Wraps a sheet and passes questions about its paper, scale and flags to a source chosen by the
 * mode in force: the sheet's own data, a template of blocks or a template of text cells. A new
 * source is made for each call, so whatever must last between calls, such as the template, the
 * scale and the taken texts, is kept in the record. Choosing a template file sets the mode, loads
 * the file and measures it, in that order. The setters ask whether the sheet may be changed before
 * they reach a source.
 */
#include <platform/interfaces/sheet.h>
#include <platform/text/paths.h>
#include <zyndb/paper_table_record.h>

#include "src/core/access.h"
#include "src/core/creation.h"
#include "src/sheet/block_template_source.h"
#include "src/sheet/paper_info_source.h"
#include "src/sheet/text_cell_source.h"
#include "src/tables/table_of.h"

// The base is left unbound, because this constructor does the binding itself with the sheet's own
// class index.
ZYN_DEFINE_CLASS(ZynDbPaperTableRecord, ZynDbBlockTableRecord, "979F2FD6-CA62-42B8-9CB8-D47716DD1DD7"_guid)

ZynDbPaperTableRecord::ZynDbPaperTableRecord(IKwZynObject* implementation) : ZynDbBlockTableRecord(Unbound{}) {
  // The name and the initialising call below are only for the case where `bindOrCreate` answers
  // true. Otherwise the sheet is left as it is.
  if (!bindOrCreate(implementation, ClassIndex::kSheetRecord)) return;
  const auto sheet = unchecked<Interface>(*this);
  sheet.setText(&Interface::setName, L"Tmp");
  sheet.call(&Interface::initialize);
}

ZynDbPaperTableRecord::ZynDbPaperTableRecord(const ZynDbPaperTableRecord&) = default;

ZynDbPaperTableRecord& ZynDbPaperTableRecord::operator=(const ZynDbPaperTableRecord&) = default;

ZynDbPaperTableRecord::~ZynDbPaperTableRecord() = default;

Plenk::ErrorStatus ZynDbPaperTableRecord::getName(wchar_t*& name) const { return readName(*this, name); }

Plenk::ErrorStatus ZynDbPaperTableRecord::setName(const wchar_t* name) { return writeName(*this, name); }

// These two are looked up at every use. A sheet may own its wrapper, which therefore must not hold on to it, and
// `copyFrom` replaces the paper info.

Ref<IKwDbPaperTableRecord> ZynDbPaperTableRecord::getCurrentPaper() const { return implementationAs<Interface>(*this); }

Ref<IKwPaperInfo> ZynDbPaperTableRecord::getCurrentPaperInfo() const { return paperInfoOf(getCurrentPaper()); }

// The source

std::unique_ptr<SheetSource> ZynDbPaperTableRecord::source() const {
  switch (sourceMode_) {
    case Plenk::kPaperInfoObject:
      return std::make_unique<PaperInfoSource>(getCurrentPaper());
    case Plenk::kBlockTemplate:
      return std::make_unique<BlockTemplateSource>(getCurrentPaper(), template_);
    default:
      // Also takes any mode not named above. This source is handed the record's scale and the
      // texts taken earlier, as it is built anew each time and could not remember them.
      return std::make_unique<TextCellSource>(getCurrentPaper(), template_, scale_, hasTexts_, takenTexts_);
  }
}

void ZynDbPaperTableRecord::getTemplateFileInfo(const wchar_t* path) {
  // The template object is made once and loaded again for later files. If it cannot be made,
  // nothing is loaded.
  if (!template_) template_ = createSheetTemplate();
  // How the file is read depends on `sourceMode_`, so the mode must be set before this is called.
  if (template_) template_->load(path, sourceMode_ == Plenk::kBlockTemplate ? kTemplateOfBlocks : kTemplateOfTextCells);
}

void ZynDbPaperTableRecord::setTemplateFile(const wchar_t* path, Plenk::Template_For_PaperInfo source) {
  // A null path or a missing file falls back to the sheet's own data, whatever source was asked
  // for. The template loaded before is kept, but that mode does not use it.
  sourceMode_ = zyn::fileExists(orEmpty(path)) ? source : Plenk::kPaperInfoObject;
  if (sourceMode_ == Plenk::kPaperInfoObject) return;
  getTemplateFileInfo(path);
  if (source == Plenk::kBlockTemplate) BlockTemplateSource(getCurrentPaper(), template_).measure();
  if (source != Plenk::kTextCellTemplate) return;
  // Measuring starts from the present scale and answers the one to go on with. That scale and the
  // taken texts are stored here because this source ends with the statement.
  const TextCellSource::Measured measured = TextCellSource(getCurrentPaper(), template_, scale_).measure();
  scale_ = measured.scale;
  hasTexts_ = static_cast<bool>(measured.taken);
  takenTexts_ = measured.taken;
}

// Paper and scale

void ZynDbPaperTableRecord::getPaperSize(double& width, double& height) { source()->getSize(width, height); }

void ZynDbPaperTableRecord::getPaperDirection(Plenk::Paper_Direction& direction) { source()->getDirection(direction); }

void ZynDbPaperTableRecord::setPaperDirection(Plenk::Paper_Direction direction) {
  // With no status to return, a refused change is simply dropped.
  if (checkChange(*this) == Plenk::kOk) source()->setDirection(direction);
}

void ZynDbPaperTableRecord::getPaperLongerQuot(long& quotient) { source()->getLongerQuotient(quotient); }

void ZynDbPaperTableRecord::setPaperLongerQuot(long quotient) {
  if (checkChange(*this) == Plenk::kOk) source()->setLongerQuotient(quotient);
}

void ZynDbPaperTableRecord::getPaperSizeDescription(Plenk::PaperSizeDescription& size) {
  source()->getSizeDescription(size);
}

void ZynDbPaperTableRecord::setPaperSizeDescription(Plenk::PaperSizeDescription size) {
  if (checkChange(*this) == Plenk::kOk) source()->setSizeDescription(size);
}

void ZynDbPaperTableRecord::getPaperScale(double& scale) {
  // Reading also refreshes `scale_`, which the text cell source is later given. When the source
  // knows no scale, both the caller's value and the stored one stay.
  if (const std::optional<double> found = source()->scale()) scale = scale_ = *found;
}

void ZynDbPaperTableRecord::setPaperScale(double scale) {
  // The stored scale follows only when the change was allowed and the source took it, so it does
  // not run ahead of the sheet.
  if (checkChange(*this) == Plenk::kOk && source()->setScale(scale)) scale_ = scale;
}

void ZynDbPaperTableRecord::getIsUpdateDimAndTxtByScale(int& on) { source()->getUpdateByScale(on); }

void ZynDbPaperTableRecord::setIsUpdateDimAndTxtByScale(int on) {
  if (checkChange(*this) == Plenk::kOk) source()->setUpdateByScale(on);
}
