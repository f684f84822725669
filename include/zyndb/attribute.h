#pragma once

#include <zyndb/text.h>

// The caller frees tags and prompts with `SysFreeString`. A null style id stands for the working drawing's current
// style. The lock on the position is kept for the application; no operation of the library heeds it.

/// The value of one of a block's named texts, for one block reference. It stands in the same coordinates as that
/// reference, not in the block's. `textString` reads the value.
class ZYN_API ZynDbAttribute : public ZynDbText {
 public:
  ZYN_DECLARE_CLASS(ZynDbAttribute)

  explicit ZynDbAttribute(IKwZynObject* implementation = nullptr);
  ZynDbAttribute(const ZynGePoint3d& position, const wchar_t* text, const wchar_t* tag, ZynDbObjectId style = {});

  wchar_t* tag() const;
  Plenk::ErrorStatus setTag(const wchar_t* tag);
  Plenk::ErrorStatus setTextString(const wchar_t* text);
  /// Needs the attribute open only for reading.
  Plenk::ErrorStatus setTextString_RealTime(const wchar_t* text);
  bool lockPositionInBlock() const;
  Plenk::ErrorStatus setLockPositionInBlock(bool locked);
};

/// A named text of a block, with its default as its contents. A block reference does not show it, and does not get an
/// attribute for it by itself.
class ZYN_API ZynDbAttributeDefinition : public ZynDbText {
 public:
  ZYN_DECLARE_CLASS(ZynDbAttributeDefinition)

  explicit ZynDbAttributeDefinition(IKwZynObject* implementation = nullptr);
  ZynDbAttributeDefinition(const ZynGePoint3d& position, const wchar_t* text, const wchar_t* tag, const wchar_t* prompt,
                           ZynDbObjectId style = {});

  wchar_t* tag() const;
  Plenk::ErrorStatus setTag(const wchar_t* tag);
  wchar_t* prompt() const;
  Plenk::ErrorStatus setPrompt(const wchar_t* prompt);
  bool lockPositionInBlock() const;
  Plenk::ErrorStatus setLockPositionInBlock(bool locked);
  /// Always 1, and `kNotImplemented`.
  int isInvisible() const;
  Plenk::ErrorStatus setInvisible(int invisible);
};
