/*
 * Declares a balloon and the numbers in it. The balloon holds the leader's points, a style and its
 * numbers, and each number may bring a style of its own. Setters go through helpers such as
 * `change` and `relink` instead of assigning the fields. For drawing, the private methods turn
 * numbers into sized rings and lay the leader to the first of them.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <platform/interfaces/parts_list.h>

#include "host/annotations/annotation.h"
#include "host/objects/point_list.h"
#include "host/objects/ref_point.h"
#include "host/sheet/data_table.h"
#include "host/tables/symbol_styles.h"

namespace zynhost {

/// One number of a balloon. It shows the text that it was last given, whatever its row says now.
class BalloonNumber final : public Implements<Object, IKwDbPartNoItem> {
 public:
  void fields(Archive& archive) override;

  const PartnoStyle* style() const { return style_.get(); }
  const std::wstring& text() const { return text_; }

  HRESULT setStyle(IKwDbPartnoStyleTableRecord* style) override { return relink(style_, style); }
  HRESULT getRowIndex(unsigned long* out) override { return answer(rowIndex_, out); }
  // The index is kept in 32 bits, though `unsigned long` is wider on some platforms; a larger
  // value would lose its upper bits. Drawing does not look at it.
  HRESULT setRowIndex(unsigned long index) override { return change(rowIndex_, static_cast<std::uint32_t>(index)); }
  HRESULT setText(BSTR text) override { return change(text_, text); }

 private:
  Link<PartnoStyle> style_;
  std::uint32_t rowIndex_ = 0;
  std::wstring text_;
};

/// A leader from a dot on a part to a circle for each number. There is one form, so the options are only kept.
class Balloon final : public Implements<Annotation, IKwDbPartNo> {
 public:
  void fields(Archive& archive) override;

  HRESULT setLeaderStart(IKwRefPoint* start) override { return change(start_, valueOf(start)); }
  // The last point is the center of the first circle, and those before it are bends of the leader.
  HRESULT setLocationPoints(IKwGePointList* points) override { return change(locations_, valueOf(points)); }
  HRESULT setFirstOption(long value) override { return change(options_[0], value); }
  HRESULT setSecondOption(long value) override { return change(options_[1], value); }
  HRESULT setThirdOption(long value) override { return change(options_[2], value); }
  HRESULT setFourthOption(long value) override { return change(options_[3], value); }
  HRESULT setStyle(IKwDbPartnoStyleTableRecord* style) override { return relink(style_, style); }
  HRESULT getDataTable(IKwDbDataTable** out) override { return handOut(table_, out); }
  // The table is linked for callers to fetch again; drawing takes its text from the numbers.
  HRESULT setDataTable(IKwDbDataTable* table) override { return relink(table_, table); }
  HRESULT setScale(double scale) override { return changePaperScale(scale); }

  HRESULT addItem(IKwDbPartNoItem* item) override;
  HRESULT getItemCount(unsigned long* out) override { return answer(numbers_.size(), out); }
  // Positions count from 0, and one past the last hands out null.
  HRESULT getItem(unsigned long position, IKwDbPartNoItem** out) override;

 protected:
  std::vector<geo::Vec3*> points() override;
  void describe(gfx::DisplayList& list, const Nesting& here) const override;

 private:
  /// A number in its circle, around the origin.
  struct Ring {
    gfx::Text text;
    // In drawing units, with the paper scale already applied. `describe` needs it before it can
    // place the text.
    double radius;
  };

  Ring ringOf(const BalloonNumber& number) const;
  void addLeader(gfx::DisplayList& list, double ringRadius) const;

  // The end with the dot. It also decides the direction of the row: circles go on to the left when
  // the last location lies left of it.
  geo::Vec3 start_;
  std::vector<geo::Vec3> locations_;
  // 64 bits hold a `long` of either usual width.
  std::array<std::int64_t, 4> options_{};
  // Styles the leader, and the numbers that have no style of their own.
  Link<PartnoStyle> style_;
  Link<DataTable> table_;
  std::vector<Part<BalloonNumber>> numbers_;
};

}  // namespace zynhost
