/*
 * Answers questions about an entity's look by asking for its extents and grips or by exploding it
 * and searching the pieces. The pieces are owned by the vectors that hold them, so only copied
 * values leave these functions.
 */
#include "tests/support/shapes.h"

#include <zyndb/line.h>
#include <zyndb/text.h>

ZynDbExtents extentsOf(const ZynDbEntity& entity) {
  ZynDbExtents extents;
  EXPECT_EQ(entity.getGeomExtents(extents), kOk);
  return extents;
}

std::vector<ZynGePoint3d> gripsOf(const ZynDbEntity& entity) {
  ZynArray<ZynGePoint3d> grips;
  // One array takes both integer results, which nobody reads.
  ZynArray<int> unused;
  EXPECT_EQ(entity.getGripPoints(grips, unused, unused), kOk);
  return {grips.begin(), grips.end()};
}

bool drawsLine(const ZynDbEntity& entity, const ZynGePoint3d& a, const ZynGePoint3d& b) {
  for (const auto& line : piecesOf<ZynDbLine>(entity)) {
    const ZynGePoint3d start = line->startPoint();
    const ZynGePoint3d end = line->endPoint();
    // Both directions count, since an entity may explode into lines that run either way.
    if ((start.isEqualTo(a) && end.isEqualTo(b)) || (start.isEqualTo(b) && end.isEqualTo(a))) return true;
  }
  return false;
}

Texts textsShownBy(const ZynDbEntity& entity) {
  Texts texts;
  for (const auto& text : piecesOf<ZynDbText>(entity)) texts.push_back(take(text->textString()));
  return texts;
}

Texts textsShownBy(ZynDbObjectId entity) { return textsShownBy(open(entity)); }
