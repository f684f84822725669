#pragma once

#include <zyndb/types.h>

// The host keeps line widths in millimetres, and the interface speaks of standard weights in hundredths.

/// For records: the standard weight within 0.001 mm of the width, or `kLineWeightNone`.
ZynDb::LineWeight matchingWeight(double millimetres);
/// For records: 0 for anything but a standard weight.
float widthOfStandardWeight(ZynDb::LineWeight weight);

/// For entities: the whole hundredths of the width, which need not be a standard weight.
ZynDb::LineWeight truncatedWeight(double millimetres);
/// For entities: the greatest standard weight that the width reaches. A negative width counts as the greatest of all.
ZynDb::LineWeight weightRoundedDown(double millimetres);
