#pragma once

#include <platform/runtime/error_status.h>

class ZynDbEntity;
struct IKwZynObject;

/// Commits the entity's pieces as new, in their order, and then the erase of `erased`, which is the entity's
/// implementation or a snapshot of it. `kNotAvailable`, and no commit, without a host or a list of pieces.
Plenk::ErrorStatus replaceByPieces(const ZynDbEntity& entity, IKwZynObject* erased);
