#pragma once

#include <string>
#include <vector>

#include "src/sheet/template_source.h"

/// The references of the blocks that a template names, and those of their attributes that it lists.
class BlockTemplateSource final : public TemplateSource {
 public:
  using TemplateSource::TemplateSource;

  /// Gives the template, which has just been loaded, the sheet's size.
  void measure();

  std::optional<double> scale() const override { return 1; }
  void readValues(ZynFTPInfoObject& info) const override;
  Plenk::ErrorStatus writeValues(const ZynFTPInfoObject& info) override;
  void readRows(ZynBomInfoObject& info) const override;
  Plenk::ErrorStatus writeRows(const ZynBomInfoObject& info) override;

 private:
  /// The three operations by which a template describes one of its blocks.
  struct BlockQueries {
    HRESULT (IKwSheetTemplate::*name)(BSTR*);
    HRESULT (IKwSheetTemplate::*tagCount)(long*);
    HRESULT (IKwSheetTemplate::*tag)(BSTR*, long);
  };
  struct TaggedBlock {
    std::wstring name;
    std::vector<std::wstring> tags;
  };

  TaggedBlock taggedBlock(const BlockQueries& queries) const;
  TaggedBlock taggedBlock(InfoKind kind) const;
  TaggedBlock rowBlock() const;
  /// The first on the sheet whose block has exactly that name; null for the empty name.
  Reference firstReferenceOf(const TaggedBlock& block) const;
};
