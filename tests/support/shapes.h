#pragma once

#include <memory>
#include <string>
#include <vector>

#include <zyndb/entity.h>

#include "tests/support/drawing_test.h"

// What an entity shows, as values. An entity that refuses the question fails the test.

using Texts = std::vector<std::wstring>;

ZynDbExtents extentsOf(const ZynDbEntity& entity);
std::vector<ZynGePoint3d> gripsOf(const ZynDbEntity& entity);

/// The pieces of one class into which the entity explodes.
template <class T = ZynDbEntity>
std::vector<std::unique_ptr<T>> piecesOf(const ZynDbEntity& entity) {
  ZynArray<void*> all;
  EXPECT_EQ(entity.explode(all), kOk);
  std::vector<std::unique_ptr<T>> found;
  for (auto& piece : own(all)) {
    if (T::cast(piece.get())) found.emplace_back(static_cast<T*>(piece.release()));
  }
  return found;
}

/// Whether one of the entity's pieces is the line between the points, either way round.
bool drawsLine(const ZynDbEntity& entity, const ZynGePoint3d& a, const ZynGePoint3d& b);

/// What the entity's picture says, in the order of drawing.
Texts textsShownBy(const ZynDbEntity& entity);
Texts textsShownBy(ZynDbObjectId entity);
