#pragma once

#include <utility>

#include <platform/interfaces/sheet_template.h>

#include "src/core/access.h"
#include "src/sheet/sheet_source.h"

/// What the two sources that work from a template share: the paper is what was measured of the sheet when the template
/// was loaded. Without a template component it is like an empty template.
class TemplateSource : public SheetSource {
 public:
  TemplateSource(Ref<IKwDbPaperTableRecord> sheet, Ref<IKwSheetTemplate> layout)
      : SheetSource(std::move(sheet)), template_(std::move(layout), Plenk::kNotAvailable) {}

  void getSize(double& width, double& height) const override;
  void getDirection(Plenk::Paper_Direction& direction) const override;
  void getLongerQuotient(long& quotient) const override { quotient = 0; }
  void getSizeDescription(Plenk::PaperSizeDescription& size) const override;
  void getUpdateByScale(int& on) const override { on = 1; }

 protected:
  const Access<IKwSheetTemplate> template_;
};
