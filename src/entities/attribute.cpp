#include <platform/interfaces/attributes.h>
#include <zyndb/attribute.h>

#include "src/core/access.h"
#include "src/core/creation.h"

ZYN_DEFINE_CLASS(ZynDbAttribute, ZynDbText, "60D85BAF-4D2E-4000-84F0-E77D42FB999C"_guid)
ZYN_DEFINE_CLASS(ZynDbAttributeDefinition, ZynDbText, "E218226D-DD73-4A9D-AA95-764B4D3BC072"_guid)

namespace {

using Attribute = IKwDbAttribute;
using Definition = IKwDbAttributeDefinition;

}  // namespace

ZynDbAttribute::ZynDbAttribute(IKwZynObject* implementation) : ZynDbText(Unbound{}) {
  bindOrCreate(implementation, ClassIndex::kAttribute);
}

ZynDbAttribute::ZynDbAttribute(const ZynGePoint3d& position, const wchar_t* text, const wchar_t* tag,
                               ZynDbObjectId style)
    : ZynDbAttribute() {
  if (!unchecked<Attribute>(*this)) return;
  setPosition(position);
  setTextStyle(style);
  setTextString(orEmpty(text));
  setTag(orEmpty(tag));
}

wchar_t* ZynDbAttribute::tag() const { return reading<Attribute>(*this).text(&Attribute::getTag).detach(); }

Plenk::ErrorStatus ZynDbAttribute::setTag(const wchar_t* tag) {
  return writing<Attribute>(*this).setText(&Attribute::setTag, tag);
}

Plenk::ErrorStatus ZynDbAttribute::setTextString(const wchar_t* text) {
  return writing<Attribute>(*this).setText(&Attribute::setValue, text);
}

Plenk::ErrorStatus ZynDbAttribute::setTextString_RealTime(const wchar_t* text) {
  return readingToChange<Attribute>(*this).setText(&Attribute::setValue, text);
}

bool ZynDbAttribute::lockPositionInBlock() const {
  return reading<Attribute>(*this).flag(&Attribute::getLockPosition, /*preset=*/true);
}

Plenk::ErrorStatus ZynDbAttribute::setLockPositionInBlock(bool locked) {
  return writing<Attribute>(*this, Plenk::kNotImplemented).setFlag(&Attribute::setLockPosition, locked);
}

ZynDbAttributeDefinition::ZynDbAttributeDefinition(IKwZynObject* implementation) : ZynDbText(Unbound{}) {
  bindOrCreate(implementation, ClassIndex::kAttributeDefinition);
}

ZynDbAttributeDefinition::ZynDbAttributeDefinition(const ZynGePoint3d& position, const wchar_t* text,
                                                   const wchar_t* tag, const wchar_t* prompt, ZynDbObjectId style)
    : ZynDbAttributeDefinition() {
  const auto made = unchecked<Definition>(*this);
  if (!made) return;
  setPosition(position);
  setTextStyle(style);
  made.setText(&Definition::setDefaultText, orEmpty(text));
  setTag(orEmpty(tag));
  setPrompt(orEmpty(prompt));
}

wchar_t* ZynDbAttributeDefinition::tag() const { return reading<Definition>(*this).text(&Definition::getTag).detach(); }

Plenk::ErrorStatus ZynDbAttributeDefinition::setTag(const wchar_t* tag) {
  return writing<Definition>(*this).setText(&Definition::setTag, tag);
}

wchar_t* ZynDbAttributeDefinition::prompt() const {
  return reading<Definition>(*this).text(&Definition::getPrompt).detach();
}

Plenk::ErrorStatus ZynDbAttributeDefinition::setPrompt(const wchar_t* prompt) {
  return writing<Definition>(*this).setText(&Definition::setPrompt, prompt);
}

bool ZynDbAttributeDefinition::lockPositionInBlock() const {
  return reading<Definition>(*this).flag(&Definition::getLockPosition, /*preset=*/true);
}

Plenk::ErrorStatus ZynDbAttributeDefinition::setLockPositionInBlock(bool locked) {
  return writing<Definition>(*this, Plenk::kNotImplemented).setFlag(&Definition::setLockPosition, locked);
}

int ZynDbAttributeDefinition::isInvisible() const {
  assertReadEnabled();
  return 1;
}

Plenk::ErrorStatus ZynDbAttributeDefinition::setInvisible(int) {
  return afterWriteCheck(*this, Plenk::kNotImplemented);
}
