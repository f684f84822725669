/*
 * Declares the weld symbol and the component objects that carry its content. A caller fills the
 * numbered fields of an item, which write straight into a WeldNote. The item's note is copied into
 * a list when it is appended, and from there into the symbol by setItems. Changes to an item after
 * it was appended therefore do not show until the caller passes it on again in a new list.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "host/annotations/symbol.h"
#include "host/annotations/weld_note.h"
#include "host/tables/symbol_styles.h"

namespace zynhost {

// Maps numbered fields to named members of the note. As in other items, answer is used in reverse,
// with the member as its target. The setters are independent and can come in any order, and a
// field that is never set keeps the default of WeldNote.
class WeldItem final : public Component<IKwWeldItem> {
 public:
  const WeldNote& note() const { return note_; }

  // Where a property exists for both sides, the arrow side has the lower field number and the
  // other side the next one: 1 and 2 for the sign, 9 and 10 for the size. Codes are stored without
  // a check.
  HRESULT setField1(std::int32_t code) override { return answer(code, &note_.arrowSide.sign); }
  HRESULT setField2(std::int32_t code) override { return answer(code, &note_.otherSide.sign); }
  HRESULT setField3(std::int32_t code) override { return answer(code, &note_.arrowSide.contour); }
  HRESULT setField4(std::int32_t code) override { return answer(code, &note_.otherSide.contour); }
  // Any code but zero switches the strip on, so 1 and 2 mean the same.
  HRESULT setField5(std::int32_t code) override { return answer(code != 0, &note_.backingStrip); }
  HRESULT setField6(std::int32_t code) override { return answer(code, &note_.extent); }
  HRESULT setField7(std::int16_t code) override { return answer(code, &note_.identificationLine); }
  // Process, quality in field 13 and filler in field 16 belong to the whole symbol, not to a side.
  HRESULT setField8(BSTR text) override { return answer(orEmpty(text), &note_.process); }
  HRESULT setField9(BSTR text) override { return answer(orEmpty(text), &note_.arrowSide.size); }
  HRESULT setField10(BSTR text) override { return answer(orEmpty(text), &note_.otherSide.size); }
  HRESULT setField11(BSTR text) override { return answer(orEmpty(text), &note_.arrowSide.length); }
  HRESULT setField12(BSTR text) override { return answer(orEmpty(text), &note_.otherSide.length); }
  HRESULT setField13(BSTR text) override { return answer(orEmpty(text), &note_.quality); }
  HRESULT setField14(BSTR text) override { return answer(orEmpty(text), &note_.arrowSide.angle); }
  HRESULT setField15(BSTR text) override { return answer(orEmpty(text), &note_.otherSide.angle); }
  HRESULT setField16(BSTR text) override { return answer(orEmpty(text), &note_.filler); }
  HRESULT setField17(BSTR text) override { return answer(orEmpty(text), &note_.arrowSide.gap); }
  HRESULT setField18(BSTR text) override { return answer(orEmpty(text), &note_.otherSide.gap); }
  HRESULT setField19(BSTR text) override { return answer(orEmpty(text), &note_.arrowSide.finish); }
  HRESULT setField20(BSTR text) override { return answer(orEmpty(text), &note_.otherSide.finish); }
  // Compares with zero, so 1 counts as on just as VARIANT_TRUE does.
  HRESULT setField21(VARIANT_BOOL on) override { return answer(on != 0, &note_.onSite); }
  HRESULT setField22(std::int32_t code) override { return answer(code != 0, &note_.staggered); }

 private:
  WeldNote note_;
};

/// A symbol has one reference line, so the list takes one item and refuses a second.
class WeldItemList final : public Component<IKwWeldItemList> {
 public:
  // Empty until an item is appended, which differs from holding an item whose fields were never
  // set; the test for a second item depends on that.
  const std::optional<WeldNote>& note() const { return note_; }

  // The number is ignored, as there is only one place to fill.
  HRESULT append(IKwWeldItem* item, int) override;

 private:
  std::optional<WeldNote> note_;
};

// Keeps a note of its own, so the list can be released or used for another weld after setItems.
class Weld final : public LeaderSymbol<IKwDbDimWeld, WeldStyle> {
 public:
  void fields(Archive& archive) override;

  HRESULT setItems(IKwWeldItemList* items) override;
  HRESULT getDirection(std::int16_t* out) override { return answer(direction_, out); }
  HRESULT setDirection(std::int16_t code) override { return change(direction_, code); }

 protected:
  void trace(Strokes& strokes) const override;

 private:
  WeldNote note_;
  // Sets the angle of the reference line. Whether the line runs left or right from the knee is not
  // stored but worked out from the leader when drawing.
  std::int16_t direction_ = zyn::symbol::kHorizontal;
};

}  // namespace zynhost
