#pragma once

#include <cstdint>
#include <vector>

#include <platform/interfaces/parts_list.h>

#include "host/annotations/annotation.h"
#include "host/sheet/data_table.h"

namespace zynhost {

/// The parts list that is drawn from a data table, in column blocks that each grow upwards from a header.
class BomTable final : public Implements<Annotation, IKwDbBomTable> {
 public:
  void fields(Archive& archive) override;

  DataTable* dataTable() const { return table_.get(); }
  /// On the upper right corner of the box, to go on at its foot and to the left of both.
  void standOn(const geo::Box& box);

  HRESULT getBomStyle(IKwDbBomStyleTableRecord** out) override;
  HRESULT getDataTable(IKwDbDataTable** out) override { return handOut(table_, out); }
  HRESULT setDataTable(IKwDbDataTable* table) override { return relink(table_, table); }
  HRESULT getBomItemCount(long* out) override;

  HRESULT getScale(double* out) override { return answer(paperScale(), out); }
  HRESULT setScale(double scale) override { return changePaperScale(scale); }
  HRESULT getRelLocType(short* out) override { return answer(locationType_, out); }
  HRESULT setRelLocType(int type) override { return change(locationType_, static_cast<std::int16_t>(type)); }
  HRESULT getLocPoint(IKwGePoint3d** out) override { return answer(location_, out); }
  HRESULT setLocPoint(IKwGePoint3d* point) override { return change(location_, valueOf(point)); }
  HRESULT getBreakPoint(IKwGePoint3d** out) override { return answer(breakPoint_, out); }
  HRESULT setBreakPoint(IKwGePoint3d* point) override { return change(breakPoint_, valueOf(point)); }

  HRESULT getBreakDir(short* out) override { return answer(breakDirection_, out); }
  HRESULT setBreakDir(int direction) override { return change(breakDirection_, static_cast<std::int16_t>(direction)); }
  HRESULT setBreakLines(long rows, short) override;
  HRESULT emptyBreakLines() override { return change(breakLines_, {}); }
  HRESULT getBreakLineSize(long* out) override { return answer(std::ssize(breakLines_), out); }

 protected:
  std::vector<geo::Vec3*> points() override { return {&location_, &breakPoint_}; }
  void describe(gfx::DisplayList& list, const Nesting& here) const override;

 private:
  static constexpr std::int16_t kBreakToTheLeft = 0;

  /// The lower right corner of a column block.
  geo::Vec2 cornerOf(int block) const;

  Link<DataTable> table_;
  geo::Vec3 location_;
  geo::Vec3 breakPoint_;
  std::int16_t locationType_ = 0;
  std::int16_t breakDirection_ = kBreakToTheLeft;
  /// The number of rows before each, ascending.
  std::vector<std::uint64_t> breakLines_;
};

}  // namespace zynhost
