#pragma once

#include <cmath>

#include <platform/component/ref.h>
#include <platform/interfaces/sheet.h>

inline bool isUsableScale(double scale) { return scale > 0 && std::isfinite(scale); }

/// Fits all that depends on the scale to the new one, on a sheet that has its paper info.
void rescaleSheet(const Ref<IKwDbPaperTableRecord>& sheet, double oldScale, double scale);

/// The annotations alone. They follow the scale while the sheet's update flag is on, and else stand at scale 1.
void scaleAnnotations(const Ref<IKwDbPaperTableRecord>& sheet, double oldScale, double scale);
