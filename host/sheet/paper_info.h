#pragma once

#include <cstdint>
#include <string>

#include <platform/interfaces/sheet.h>

#include "host/entities/block_reference.h"
#include "host/objects/answers.h"
#include "host/objects/object.h"

namespace zynhost {

/// The paper of a sheet, A3 landscape at first. Its sides follow its size name and orientation, and these follow the
/// sides.
class PaperInfo final : public Implements<Object, IKwPaperInfo> {
 public:
  void fields(Archive& archive) override;

  bool updatesByScale() const { return updatesByScale_; }
  /// One that is erased, or has left the sheet's block, is none.
  BlockReference* frame() const { return ifOnSheet(frame_); }
  BlockReference* title() const { return ifOnSheet(title_); }
  /// Where the frame would have the title block at the scale; the origin without a frame.
  geo::Vec2 titleBasePoint(double scale) const;
  /// Makes the reference the frame or the title block when it is marked as one. Answers the one that it replaces, or
  /// null.
  BlockReference* adopt(BlockReference& reference);

  HRESULT getWidth(double* out) override { return answer(sides_.x, out); }
  HRESULT setWidth(double width) override { return setSides({width, sides_.y}); }
  HRESULT getHeight(double* out) override { return answer(sides_.y, out); }
  HRESULT setHeight(double height) override { return setSides({sides_.x, height}); }
  HRESULT getSizeRecord(BSTR* sizeName, long* longerQuotient, long* portrait) override;
  HRESULT setSizeRecord(BSTR sizeName, long longerQuotient, long portrait) override;
  HRESULT getUpdateByScale(VARIANT_BOOL* out) override { return answer(updatesByScale_, out); }
  HRESULT setUpdateByScale(VARIANT_BOOL on) override { return change(updatesByScale_, on); }
  HRESULT getFrameReference(IKwDbObject** out) override { return handOut(frame(), out); }
  HRESULT getTitleReference(IKwDbObject** out) override { return handOut(title(), out); }
  HRESULT refreshFrame() override { return frame() ? frame()->regenerate() : S_FALSE; }

 private:
  BlockReference* ifOnSheet(const Link<BlockReference>& reference) const;
  HRESULT setSides(geo::Vec2 sides);

  std::wstring sizeName_ = L"A3";
  geo::Vec2 sides_{420, 297};
  std::int32_t longerQuotient_ = 0;
  bool portrait_ = false;
  bool updatesByScale_ = true;
  Link<BlockReference> frame_;
  Link<BlockReference> title_;
};

}  // namespace zynhost
