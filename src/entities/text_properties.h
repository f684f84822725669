#pragma once

#include <platform/interfaces/entity.h>
#include <zyndb/entity.h>

#include "src/core/access.h"
#include "src/entities/graphics.h"

/// What the classes of texts share, though they have no common base but the entity.
namespace text_properties {

/// A new string for the caller, which is null only when the interface is missing.
template <class I>
wchar_t* contentsOf(const ZynDbEntity& text) {
  wchar_t* contents = nullptr;
  reading<I>(text).getText(&I::getContents, contents);
  return contents;
}

/// A null text is the empty one. The graphics are brought up to date.
template <class I>
Plenk::ErrorStatus replaceContents(const Access<I>& text, const wchar_t* contents) {
  if (!text) return text.failure();
  text.setText(&I::setContents, orEmpty(contents));
  updateGraphics(text.get());
  return Plenk::kOk;
}

Plenk::ErrorStatus setStyle(ZynDbEntity& text, ZynDbObjectId style);
Plenk::ErrorStatus setModes(ZynDbEntity& text, ZynDb::TextHorzMode horizontal, ZynDb::TextVertMode vertical);

}  // namespace text_properties
