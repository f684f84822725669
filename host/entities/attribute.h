#pragma once

#include <string>

#include <platform/interfaces/attributes.h>

#include "host/entities/text.h"

namespace zynhost {

/// What an attribute and its definition share. The value of the one and the default of the other are their contents.
class TaggedText : public ImplementsShared<Text, IKwDbTaggedText> {
 public:
  void fields(Archive& archive) override;

  HRESULT getTag(BSTR* out) override { return answer(tag_, out); }
  HRESULT setTag(BSTR tag) override { return change(tag_, tag); }
  HRESULT getLockPosition(VARIANT_BOOL* out) override { return answer(lockPosition_, out); }
  HRESULT setLockPosition(VARIANT_BOOL locked) override { return change(lockPosition_, locked); }

 private:
  std::wstring tag_;
  bool lockPosition_ = false;
};

class Attribute final : public Implements<TaggedText, IKwDbAttribute> {
 public:
  HRESULT getValue(BSTR* out) override { return getContents(out); }
  HRESULT setValue(BSTR value) override { return setContents(value); }

 protected:
  /// Within a block reference it is reached through that, and needs no opening of its own.
  bool carriesResidentBit() const override { return !as<Entity>(holder()); }
};

class AttributeDefinition final : public Implements<TaggedText, IKwDbAttributeDefinition> {
 public:
  void fields(Archive& archive) override;

  HRESULT getPrompt(BSTR* out) override { return answer(prompt_, out); }
  HRESULT setPrompt(BSTR prompt) override { return change(prompt_, prompt); }
  HRESULT getDefaultText(BSTR* out) override { return getContents(out); }
  HRESULT setDefaultText(BSTR text) override { return setContents(text); }

 private:
  std::wstring prompt_;
};

}  // namespace zynhost
