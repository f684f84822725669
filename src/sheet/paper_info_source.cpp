/*
 * Reads and changes the sheet's own stored data: size record, scale, update flag, frame and title
 * values, and parts rows. The getters leave the caller's value as it was when there is nothing to
 * read, so callers can pass in a default. The size setters read the whole size record, change one
 * field and hand it to one shared step that writes it back and notifies the frame. Changes of
 * scale and of rows also carry through to what is drawn.
 */
#include "src/sheet/paper_info_source.h"

#include <cmath>

#include "src/entities/graphics.h"
#include "src/sheet/balloons.h"
#include "src/sheet/data_rows.h"
#include "src/sheet/ratio_text.h"
#include "src/sheet/rescaling.h"

void PaperInfoSource::getSize(double& width, double& height) const {
  width = fetchValue(paper_, &IKwPaperInfo::getWidth, width);
  height = fetchValue(paper_, &IKwPaperInfo::getHeight, height);
}

void PaperInfoSource::getDirection(Plenk::Paper_Direction& direction) const {
  if (const auto record = SizeRecord::of(paper_)) direction = record->direction();
}

void PaperInfoSource::getLongerQuotient(long& quotient) const {
  if (const auto record = SizeRecord::of(paper_)) quotient = record->longerQuotient;
}

void PaperInfoSource::getSizeDescription(Plenk::PaperSizeDescription& size) const {
  const auto record = SizeRecord::of(paper_);
  // A record whose size has no description leaves the caller's value alone, just as a missing
  // record does.
  if (const auto described = record ? record->description() : std::nullopt) size = *described;
}

void PaperInfoSource::setDirection(Plenk::Paper_Direction direction) {
  auto record = SizeRecord::of(paper_);
  if (!record || record->direction() == direction) return;
  // Whatever is not landscape is stored as portrait, as the record keeps only a flag.
  record->portrait = direction != Plenk::kPaperLandscape;
  store(*record);
}

void PaperInfoSource::setLongerQuotient(long quotient) {
  auto record = SizeRecord::of(paper_);
  if (!record || record->longerQuotient == quotient) return;
  record->longerQuotient = quotient;
  store(*record);
}

void PaperInfoSource::setSizeDescription(Plenk::PaperSizeDescription size) {
  auto record = SizeRecord::of(paper_);
  const auto name = standardSizeName(size);
  if (!record || size == Plenk::kPaperSizeCustom || record->name == name) return;
  record->name = name.value_or(record->name);
  store(*record);
}

void PaperInfoSource::store(const SizeRecord& record) {
  // The three fields are written together, so a caller must start from the record just read, or it
  // would overwrite the other two.
  paper_->setSizeRecord(Bstr(record.name).get(), record.longerQuotient, record.portrait);
  notifyChange(frameOf(paper_));
}

std::optional<double> PaperInfoSource::scale() const {
  // Empty only without a sheet. A scale that cannot be read counts as 1.
  return sheet_ ? std::optional(fetchValue(sheet_, &IKwDbPaperTableRecord::getScale, 1)) : std::nullopt;
}

// Answers true only when the new scale has been written. The record keeps its own copy of the
// scale in step by this answer, so a missing sheet, an unusable scale or a change below the
// tolerance must answer false.
bool PaperInfoSource::setScale(double scale) {
  const std::optional<double> old = this->scale();
  if (!old || !isUsableScale(scale) || std::abs(*old - scale) < kScaleTolerance) return false;
  // Taken before the write, since rescaling needs the scale that the drawing was made at as well
  // as the new one.
  const double drawnScale = scaleOf(sheet_);
  sheet_->setScale(scale);
  if (paper_) rescaleSheet(sheet_, drawnScale, scale);
  return true;
}

void PaperInfoSource::getUpdateByScale(int& on) const {
  if (paper_) on = fetchValue(paper_, &IKwPaperInfo::getUpdateByScale) != VARIANT_FALSE;
}

void PaperInfoSource::setUpdateByScale(int on) {
  // Starting from the new value makes a missing paper info look like no change, so the method
  // returns before `paper_` is used.
  int wasOn = on;
  getUpdateByScale(wasOn);
  if (wasOn == on) return;
  paper_->setUpdateByScale(toVariantBool(on == 1));
  // Only the flag has changed, so the same scale is given as both the old and the new one.
  scaleAnnotations(sheet_, scaleOf(sheet_), scaleOf(sheet_));
}

void PaperInfoSource::readValues(ZynFTPInfoObject& info) const { info.readFrom(referenceOf(info.kind)); }

Plenk::ErrorStatus PaperInfoSource::writeValues(const ZynFTPInfoObject& info) {
  if (!paper_) return Plenk::kNoSheetData;
  const Reference reference = referenceOf(info.kind);
  if (!hasAttributes(reference)) return Plenk::kNoAttributes;
  info.writeTo(reference);
  return Plenk::kOk;
}

void PaperInfoSource::readRows(ZynBomInfoObject& info) const { readDataRows(dataTableOf(sheet_), info); }

Plenk::ErrorStatus PaperInfoSource::writeRows(const ZynBomInfoObject& info) {
  const auto table = dataTableOf(sheet_);
  if (!table) return Plenk::kNoSheetData;
  const bool isComplete = writeDataRows(table, info);
  // The list is redrawn and the balloons renumbered even when not all rows could be written, so
  // that both follow what the table now holds.
  updateGraphics(partsListOf(sheet_));
  renumberBalloons(sheet_);
  return isComplete ? Plenk::kOk : Plenk::kNotAvailable;
}
