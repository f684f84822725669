#include "src/sheet/template_source.h"

#include "src/sheet/size_record.h"

void TemplateSource::getSize(double& width, double& height) const {
  template_.call(&IKwSheetTemplate::getSheetSize, &width, &height);
}

void TemplateSource::getDirection(Plenk::Paper_Direction& direction) const {
  double width = 0;
  double height = 0;
  getSize(width, height);
  direction = height < width ? Plenk::kPaperLandscape : Plenk::kPaperPortrait;
}

void TemplateSource::getSizeDescription(Plenk::PaperSizeDescription& size) const {
  double width = 0;
  double height = 0;
  getSize(width, height);
  size = describeSides(width, height);
}
