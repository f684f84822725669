/*
 * Serves a sheet's data straight from the sheet and its paper info, keeping no copy of the values,
 * so that each call sees what is stored at that moment.
 */
#pragma once

#include "src/sheet/sheet_objects.h"
#include "src/sheet/sheet_source.h"
#include "src/sheet/size_record.h"

/// What the sheet itself stores, with the frame and title block that its paper info names.
class PaperInfoSource final : public SheetSource {
 public:
  using SheetSource::SheetSource;

  void getSize(double& width, double& height) const override;
  void getDirection(Plenk::Paper_Direction& direction) const override;
  void getLongerQuotient(long& quotient) const override;
  void getSizeDescription(Plenk::PaperSizeDescription& size) const override;
  std::optional<double> scale() const override;
  void getUpdateByScale(int& on) const override;

  void setDirection(Plenk::Paper_Direction direction) override;
  void setLongerQuotient(long quotient) override;
  void setSizeDescription(Plenk::PaperSizeDescription size) override;
  bool setScale(double scale) override;
  void setUpdateByScale(int on) override;

  void readValues(ZynFTPInfoObject& info) const override;
  Plenk::ErrorStatus writeValues(const ZynFTPInfoObject& info) override;
  void readRows(ZynBomInfoObject& info) const override;
  Plenk::ErrorStatus writeRows(const ZynBomInfoObject& info) override;

 private:
  void store(const SizeRecord& record);
  // Any kind other than the frame means the title block. The reference is looked up at each call,
  // so one replaced in the meantime is not used.
  Reference referenceOf(InfoKind kind) const { return kind == InfoKind::kFrame ? frameOf(paper_) : titleOf(paper_); }

  // Looked up once, from the base's `sheet_`, which is set before this member. It may be null, and
  // the methods have to allow for that.
  const Ref<IKwPaperInfo> paper_ = paperInfoOf(sheet_);
};
