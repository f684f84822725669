/*
 * Defines two style classes that add only their runtime-class data and a constructor which wraps
 * the given host object or creates a new one.
 */
#include <zyndb/line_styles.h>

#include "src/core/creation.h"

ZYN_DEFINE_CLASS(ZynDbMlineStyle, ZynDbObject, "28F12394-CFF0-42D7-BD3C-421B721579E5"_guid)
ZYN_DEFINE_CLASS(ZynDbMLeaderStyle, ZynDbObject, "17988C80-33F5-44B2-B4F3-AF07D3C74C08"_guid)

ZynDbMlineStyle::ZynDbMlineStyle(IKwZynObject* implementation) {
  bindOrCreate(implementation, ClassIndex::kMultilineStyle);
}

ZynDbMLeaderStyle::ZynDbMLeaderStyle(IKwZynObject* implementation) {
  bindOrCreate(implementation, ClassIndex::kMultileaderStyle);
}
