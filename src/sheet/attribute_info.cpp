#include "src/sheet/attribute_info.h"

#include <cstddef>

#include <platform/text/compare.h>

#include "src/sheet/folded_text.h"

void ZynAttCollInfoObject::init() {}

int ZynAttCollInfoObject::getAttributesCount() { return 0; }

void ZynAttCollInfoObject::getAttributeName(wchar_t*&, int) {}

void ZynAttCollInfoObject::getAttributeValue(wchar_t*&, const wchar_t*) {}

void ZynAttCollInfoObject::setAttributeValue(const wchar_t*, int) {}

const ZynFTPInfoObject* ZynFTPInfoObject::ifChanged(const ZynAttCollInfoObject* info) {
  const auto* made = dynamic_cast<const ZynFTPInfoObject*>(info);
  return made && made->changed_ ? made : nullptr;
}

void ZynFTPInfoObject::init() {
  names_.clear();
  values_.clear();
  changed_ = false;
  kind = InfoKind::kParameterTable;
  sourceMode = Plenk::kPaperInfoObject;
}

void ZynFTPInfoObject::getAttributeName(wchar_t*& name, int index) {
  if (index >= 0 && index < getAttributesCount()) name = Bstr(names_[index]).detach();
}

void ZynFTPInfoObject::getAttributeValue(wchar_t*& value, const wchar_t* name) {
  if (const std::wstring* found = valueNamed(orEmpty(name))) value = Bstr(*found).detach();
}

void ZynFTPInfoObject::setAttributeValue(const wchar_t* value, int index) {
  if (index >= std::ssize(values_)) {
    if (index <= getAttributesCount()) values_.emplace_back(orEmpty(value));
  } else if (index >= 0 && (sourceMode != Plenk::kTextCellTemplate || kind == InfoKind::kTitle)) {
    values_[index] = orEmpty(value);
    changed_ = true;
  }
}

void ZynFTPInfoObject::appendAttributeName(const wchar_t* name, int index) {
  if (index >= getAttributesCount()) names_.emplace_back(name);
}

void ZynFTPInfoObject::append(const std::wstring& name, const std::wstring& value) {
  const int index = getAttributesCount();
  appendAttributeName(name.c_str(), index);
  setAttributeValue(value.c_str(), index);
}

const std::wstring* ZynFTPInfoObject::valueNamed(std::wstring_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (zyn::equalsIgnoringCase(names_[i], name)) return &values_[i];
  }
  return nullptr;
}

std::unordered_map<std::wstring, const std::wstring*> ZynFTPInfoObject::valuesByName() const {
  std::unordered_map<std::wstring, const std::wstring*> values;
  for (std::size_t i = 0; i < names_.size() && i < values_.size(); ++i)
    values.try_emplace(folded(names_[i]), &values_[i]);
  return values;
}

void ZynFTPInfoObject::readFrom(const Reference& reference) {
  for (const auto& attribute : attributesOf(reference)) append(tagOf(attribute), valueOf(attribute));
}

void ZynFTPInfoObject::writeTo(const Reference& reference) const {
  for (const auto& attribute : attributesOf(reference)) {
    if (const std::wstring* value = valueNamed(tagOf(attribute))) attribute->setValue(Bstr(*value).get());
  }
}
