#pragma once

#include <optional>
#include <utility>

#include <platform/component/ref.h>
#include <platform/interfaces/sheet.h>
#include <zyndb/paper_table_record.h>

#include "src/sheet/attribute_info.h"
#include "src/sheet/bom_info.h"

/// Where a sheet record reads and writes a sheet's data: a `PaperInfoSource`, a `BlockTemplateSource` or a
/// `TextCellSource`. One is made for each operation. Its sheet may be null, and a getter that has no answer leaves its
/// output alone.
class SheetSource {
 public:
  explicit SheetSource(Ref<IKwDbPaperTableRecord> sheet) : sheet_(std::move(sheet)) {}
  virtual ~SheetSource() = default;

  virtual void getSize(double& width, double& height) const = 0;
  virtual void getDirection(Plenk::Paper_Direction& direction) const = 0;
  virtual void getLongerQuotient(long& quotient) const = 0;
  virtual void getSizeDescription(Plenk::PaperSizeDescription& size) const = 0;
  virtual std::optional<double> scale() const = 0;
  virtual void getUpdateByScale(int& on) const = 0;

  // What a source only measures cannot be set.
  virtual void setDirection(Plenk::Paper_Direction) {}
  virtual void setLongerQuotient(long) {}
  virtual void setSizeDescription(Plenk::PaperSizeDescription) {}
  /// Answers whether the sheet has that scale now.
  virtual bool setScale(double) { return false; }
  virtual void setUpdateByScale(int) {}

  /// The values of the frame or of the title block, as the object's kind says.
  virtual void readValues(ZynFTPInfoObject& info) const = 0;
  virtual Plenk::ErrorStatus writeValues(const ZynFTPInfoObject& info) = 0;

  /// The parts list, of a sheet that is not null.
  virtual void readRows(ZynBomInfoObject& info) const = 0;
  virtual Plenk::ErrorStatus writeRows(const ZynBomInfoObject& info) = 0;

 protected:
  const Ref<IKwDbPaperTableRecord> sheet_;
};
