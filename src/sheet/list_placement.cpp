/*
 * Stands the drawn parts list on the title block's upper right corner and works out its break
 * point from the wider of the list and the title block, both taken at the sheet's scale.
 */
#include "src/sheet/list_placement.h"

#include <algorithm>

#include <platform/interfaces/bom_style.h>
#include <platform/interfaces/drawable.h>

#include "src/core/host_values.h"
#include "src/entities/graphics.h"
#include "src/sheet/references.h"
#include "src/sheet/rescaling.h"
#include "src/sheet/sheet_box.h"
#include "src/sheet/sheet_objects.h"

namespace {

/// The title block's box, or a point in its place when there is none or it draws nothing.
SheetBox groundOf(const Ref<IKwPaperInfo>& paper, double scale) {
  if (const auto title = query<IKwDrawable>(titleOf(paper))) {
    // The drawing is regenerated before its box is read, so that the box matches the title block's
    // present values.
    title->regenerate();
    const SheetBox box = SheetBox::of(fetch(title, &IKwDrawable::getBoundingBox));
    if (box.width() >= 0) return box;
  }
  const Reference frame = frameOf(paper);
  const ZynGePoint3d point = frame ? titleBasePoint(paper, frame, scale) : ZynGePoint3d();
  return {point.x, point.y, point.x, point.y};
}

}  // namespace

void placePartsList(const Ref<IKwDbPaperTableRecord>& sheet) {
  const auto list = partsListOf(sheet);
  if (!list) return;
  const double scale = scaleOf(sheet);
  const auto style = fetch(list, &IKwDbBomTable::getBomStyle);
  const double width = scale * fetchValue(style, &IKwDbBomStyleTableRecord::getTotalWidth);
  const SheetBox ground = groundOf(paperInfoOf(sheet), scale);

  list->setLocPoint(makePointObject({ground.right, ground.top, 0}).get());
  // The wider of the two decides how far left the break point lies. With scale 2, a style width of
  // 180 and a title block from x = 240 to 420, the widths are 360 and 180, so the point lies at x
  // = 60, level with the title block's bottom. When the ground is only a point, the list's width
  // alone counts.
  list->setBreakPoint(makePointObject({ground.right - std::max(width, ground.width()), ground.bottom, 0}).get());
  list->setScale(scale);
  updateGraphics(list);
}
