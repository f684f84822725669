#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <zyndb/attribute_info.h>
#include <zyndb/paper_table_record.h>

#include "src/sheet/references.h"

/// What an info object was read from.
enum class InfoKind { kParameterTable = 0, kFrame = 1, kTitle = 2 };

/// The info object that a sheet record hands out.
class ZynFTPInfoObject final : public ZynAttCollInfoObject {
 public:
  /// Null unless a reader made the object and a value has been set in it since.
  static const ZynFTPInfoObject* ifChanged(const ZynAttCollInfoObject* info);

  void init() override;
  int getAttributesCount() override { return static_cast<int>(names_.size()); }
  void getAttributeName(wchar_t*& name, int index) override;
  void getAttributeValue(wchar_t*& value, const wchar_t* name) override;
  /// An index beyond the values and not beyond the names appends a value, which is no change.
  void setAttributeValue(const wchar_t* value, int index) override;

  void setBlockName(const wchar_t* name) { blockName = orEmpty(name); }
  void append(const std::wstring& name, const std::wstring& value);
  /// Null when no entry has the name.
  const std::wstring* valueNamed(std::wstring_view name) const;
  /// The same for many names: the values under their `folded` names. They last while the object is not changed.
  std::unordered_map<std::wstring, const std::wstring*> valuesByName() const;

  /// Appends each attribute's tag and value.
  void readFrom(const Reference& reference);
  /// An attribute whose tag is not among the names keeps its value.
  void writeTo(const Reference& reference) const;

  InfoKind kind = InfoKind::kParameterTable;
  /// Of a parameter table.
  std::wstring blockName;
  /// A template's once that has given a name. Of text cells, only a title block's can be changed.
  Plenk::Template_For_PaperInfo sourceMode = Plenk::kPaperInfoObject;

 private:
  void appendAttributeName(const wchar_t* name, int index);

  bool changed_ = false;
  std::vector<std::wstring> names_;
  std::vector<std::wstring> values_;
};
