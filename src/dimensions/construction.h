#pragma once

#include <platform/interfaces/dim_style.h>
#include <platform/interfaces/dimension.h>

#include "src/core/access.h"

// What the dimensions and the symbols share in being made. A constructor that takes values delegates to the one that
// takes an implementation, asks for its interface with `unchecked`, and hands over its points, its text and its style.
// It reports nothing: without the interface, each of those steps does nothing.

/// Of the working drawing; null when there is none.
Ref<IKwDbDimStyleTableRecord> currentDimStyle();

/// The style that a constructor has been given, where the null id stands for the current one. Null when the id names
/// no style of the kind.
template <class Style>
Ref<Style> resolveStyle(ZynDbObjectId id, Ref<Style> (*current)()) {
  return id.isNull() ? current() : objectAs<Style>(id);
}

inline Ref<IKwDbDimStyleTableRecord> resolveDimStyle(ZynDbObjectId id) { return resolveStyle(id, currentDimStyle); }

/// A null text, and a style that does not resolve, leave what the dimension has.
void setTextAndStyle(const Access<IKwDbDimension>& dimension, const wchar_t* text, ZynDbObjectId style);

Plenk::ErrorStatus dimPostConstructCall(IKwZynObject* implementation);

/// The body of every `setPaperScale`, which makes no open-state check and reports nothing, but that the symbol's
/// drawing has gone.
template <class I>
Plenk::ErrorStatus setPaperScaleOf(const ZynObject& wrapper, double scale) {
  if (const Plenk::ErrorStatus refused = checkChange(wrapper); refused != Plenk::kOk) return refused;
  unchecked<I>(wrapper).call(&I::setPaperScale, scale);
  return Plenk::kOk;
}
