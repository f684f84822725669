/*
 * Declares the geometric tolerance frame and the two component objects through which callers fill
 * it. A caller sets the fields of an item and appends it to a list, which passes the row on to the
 * frame behind it. That frame is either the one whose getRows made the list, and then the row
 * shows up there directly, or a private one that serves as storage until setRows copies its rows
 * into a frame.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/annotations/symbol.h"
#include "host/tables/symbol_styles.h"

namespace zynhost {

struct ToleranceRow {
  // A row may go without a characteristic; it then begins with its first text that is not empty.
  std::int32_t characteristic = zyn::symbol::kNoCharacteristic;
  /// From left to right; an empty one has no cell.
  std::array<std::wstring, 9> texts;

  void fields(Archive& archive) { archive(characteristic, texts); }
};

// Collects one row. The setters use answer in reverse, with a member of the row as the place to
// write to.
class ToleranceItem final : public Component<IKwGeoTolItem> {
 public:
  const ToleranceRow& row() const { return row_; }

  // The code is stored unchecked; a code that is no characteristic gets no cell when the frame is
  // drawn.
  HRESULT setField1(std::int32_t code) override { return answer(code, &row_.characteristic); }
  // Texts are numbered two below their fields: field 2 fills place 0, and field 10 fills place 8,
  // the last.
  HRESULT setField2(BSTR text) override { return setText(0, text); }
  HRESULT setField3(BSTR text) override { return setText(1, text); }
  HRESULT setField4(BSTR text) override { return setText(2, text); }
  HRESULT setField5(BSTR text) override { return setText(3, text); }
  HRESULT setField6(BSTR text) override { return setText(4, text); }
  HRESULT setField7(BSTR text) override { return setText(5, text); }
  HRESULT setField8(BSTR text) override { return setText(6, text); }
  HRESULT setField9(BSTR text) override { return setText(7, text); }
  HRESULT setField10(BSTR text) override { return setText(8, text); }

 private:
  // The array does not check its index, so place has to be below 9.
  HRESULT setText(std::size_t place, BSTR text) { return answer(orEmpty(text), &row_.texts[place]); }

  ToleranceRow row_;
};

// The frame owns its rows and notes; the base supplies the leader that it is drawn on.
class ToleranceFrame final : public LeaderSymbol<IKwDbDimGeoTol, GeoTolStyle> {
 public:
  void fields(Archive& archive) override;

  const std::vector<ToleranceRow>& rows() const { return rows_; }
  // Adds a copy at the end. This is the way in for lists, including those that getRows has handed
  // out.
  HRESULT addRow(const ToleranceRow& row);

  // Answers a live view, whereas setRows copies, so a list can be given to several frames without
  // tying them together.
  HRESULT getRows(IKwGeoTolItemList** out) override;
  HRESULT setRows(IKwGeoTolItemList* rows) override;
  HRESULT getDirection(std::int16_t* out) override { return answer(direction_, out); }
  HRESULT setDirection(std::int16_t code) override { return change(direction_, code); }
  HRESULT getTopNote(BSTR* out) override { return answer(topNote_, out); }
  HRESULT setTopNote(BSTR text) override { return change(topNote_, text); }
  HRESULT getBottomNote(BSTR* out) override { return answer(bottomNote_, out); }
  HRESULT setBottomNote(BSTR text) override { return change(bottomNote_, text); }
  HRESULT getAllRoundSymbol(VARIANT_BOOL* out) override { return answer(allRound_, out); }
  HRESULT setAllRoundSymbol(VARIANT_BOOL on) override { return change(allRound_, on); }

 protected:
  void trace(Strokes& strokes) const override;

 private:
  std::vector<ToleranceRow> rows_;
  std::wstring topNote_;
  std::wstring bottomNote_;
  // Turns the frame and its notes about the leader's end, and so also affects which side the
  // leader meets.
  std::int16_t direction_ = zyn::symbol::kHorizontal;
  bool allRound_ = false;
};

/// The rows of a frame. A new list has a frame of its own to keep them in.
class ToleranceItemList final : public Component<IKwGeoTolItemList> {
 public:
  // The default argument is evaluated anew for each list, so lists made without a frame do not
  // share rows.
  explicit ToleranceItemList(Ref<ToleranceFrame> frame = make<ToleranceFrame>()) : frame_(std::move(frame)) {}

  const std::vector<ToleranceRow>& rows() const { return frame_->rows(); }

  HRESULT getCount(unsigned* out) override { return answer(static_cast<unsigned>(rows().size()), out); }
  HRESULT append(IKwGeoTolItem* row, int) override;

 private:
  // The list keeps no rows itself; count, reading and appending all go through this frame.
  Ref<ToleranceFrame> frame_;
};

}  // namespace zynhost
