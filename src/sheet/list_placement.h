#pragma once

#include <platform/component/ref.h>
#include <platform/interfaces/sheet.h>

/// Gives the drawn parts list, if there is one, the sheet's scale, and stands it on the title block's upper right
/// corner, to go on beside the title block. Without one it stands where the frame would have it, or at the origin.
void placePartsList(const Ref<IKwDbPaperTableRecord>& sheet);
