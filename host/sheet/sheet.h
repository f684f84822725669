#pragma once

#include <platform/interfaces/sheet.h>

#include "host/entities/block_reference.h"
#include "host/sheet/bom_table.h"
#include "host/sheet/data_table.h"
#include "host/sheet/paper_info.h"
#include "host/tables/block.h"
#include "host/tables/table.h"
#include "host/tables/ucs.h"

namespace zynhost {

/// A sheet of paper at a scale. Its entities lie in a block of the drawing's block table.
class Sheet final : public Implements<Record, IKwDbPaperTableRecord, IKwNamedObjectMap> {
 public:
  void fields(Archive& archive) override;
  bool isSound() const override;
  TableId homeTable() const override { return TableId::kSheets; }

  /// The sheet of the drawing whose block holds the entity, or null.
  static Sheet* showing(const Object& entity, const Database& drawing);

  double scale() const { return scale_; }
  Block* block() const { return block_.get(); }
  PaperInfo* paperInfo() const { return paperInfo_.get(); }
  Table* coordinateSystems() const { return coordinateSystems_.get(); }
  Ucs* currentUcs() const;
  /// The sheet's block, placed at the origin.
  BlockReference& layout();
  /// Puts an entity that draws the data table on the title block, unless the sheet has one.
  void showPartsList();

  HRESULT initialize() override;
  HRESULT getScale(double* out) override { return answer(scale_, out); }
  HRESULT setScale(double scale) override { return change(scale_, scale); }
  HRESULT getSheetBlock(IKwDbBlockTableRecord** out) override { return handOut(block_, out); }
  HRESULT setSheetBlock(IKwDbBlockTableRecord* block) override { return relink(block_, block); }
  HRESULT getDataTable(IKwDbDataTable** out) override { return handOut(dataTable_, out); }
  HRESULT getBomTable(IKwDbBomTable** out) override { return handOut(partsList(), out); }
  HRESULT getNamedObjects(IKwNamedObjectMap** out) override { return handOut(this, out); }
  HRESULT getByName(BSTR name, IKwDbObject** out) override;
  HRESULT getUcsTable(IKwDbContainer** out) override { return handOut(coordinateSystems_, out); }

 protected:
  void markStale() override;
  void enteredDrawing() override;

 private:
  BomTable* partsList();
  geo::Box groundOfPartsList(double scale) const;

  double scale_ = 1;
  Link<Block> block_;
  Part<PaperInfo> paperInfo_;
  Part<DataTable> dataTable_;
  Part<Table> coordinateSystems_;
  /// The current coordinate system while the table has none.
  Part<Ucs> world_;
  Ref<BlockReference> layout_;
  /// The one last found, so that the block is not searched for each new row.
  Ref<BomTable> partsList_;
};

}  // namespace zynhost
