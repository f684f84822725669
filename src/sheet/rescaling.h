#pragma once

#include <platform/component/ref.h>
#include <platform/interfaces/sheet.h>

#include "src/sheet/ratio_text.h"
#include "src/sheet/references.h"

/// The scale at which to draw on the sheet. 1 in place of an unusable one, which a file or `SetCurPaperSizeAndScale`
/// can have stored.
inline double scaleOf(const Ref<IKwDbPaperTableRecord>& sheet) {
  const double stored = fetchValue(sheet, &IKwDbPaperTableRecord::getScale);
  return isUsableScale(stored) ? stored : 1;
}

/// Writes the ratio into the first of the title block's attributes whose tag ends in a word for "scale".
void showRatio(const Reference& title, double scale);

/// Fits all that depends on the scale to the new one, on a sheet that has its paper info.
void rescaleSheet(const Ref<IKwDbPaperTableRecord>& sheet, double oldScale, double scale);

/// The annotations alone. They follow the scale while the sheet's update flag is on, and else stand at scale 1.
void scaleAnnotations(const Ref<IKwDbPaperTableRecord>& sheet, double oldScale, double scale);
