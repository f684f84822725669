/*
 * Defines the layer record and the table that finds layer "0". Setters go through `change` or
 * `relink` and getters through `answer` or `handOut`, while the plain accessors serve the host's
 * own code. The colour is kept in the interface's byte order, and only `colorWord` turns it into
 * an entity's.
 */
#pragma once

#include <cstdint>
#include <string>

#include <platform/geometry/color_word.h>
#include <platform/interfaces/entity.h>

#include "host/tables/linetype.h"
#include "host/tables/table.h"

namespace zynhost {

/// In millimetres: what a new layer has, and what the default weight modes stand for.
inline constexpr float kDefaultLineWidth = 0.25F;
// `BomStyle` gives this to all its lines but those between the rows.
inline constexpr float kSecondDefaultLineWidth = 0.5F;

class Layer final : public Implements<Record, IKwDbLayerTableRecord> {
 public:
  // `getLayerZero` looks the layer up by this name.
  static constexpr const wchar_t* kZero = L"0";

  void fields(Archive& archive) override;
  TableId homeTable() const override { return TableId::kLayers; }

  // Both switches count: a layer that is on but frozen is hidden. Being locked makes no
  // difference.
  bool isShown() const { return on_ && !frozen_; }
  /// As an entity's colour word, with red in the low byte.
  std::uint32_t colorWord() const { return zyn::swapRedAndBlue(color_); }
  float width() const { return width_; }
  // A new layer has no linetype linked, so this can be null.
  Linetype* linetype() const { return linetype_.get(); }

  HRESULT getDescription(BSTR* out) override { return answer(description_, out); }
  HRESULT setDescription(BSTR description) override { return change(description_, description); }
  HRESULT getOn(VARIANT_BOOL* out) override { return answer(on_, out); }
  HRESULT setOn(VARIANT_BOOL on) override { return change(on_, on); }
  HRESULT getFrozen(VARIANT_BOOL* out) override { return answer(frozen_, out); }
  HRESULT setFrozen(VARIANT_BOOL frozen) override { return change(frozen_, frozen); }
  HRESULT getLocked(VARIANT_BOOL* out) override { return answer(locked_, out); }
  HRESULT setLocked(VARIANT_BOOL locked) override { return change(locked_, locked); }
  HRESULT getViewportDefault(VARIANT_BOOL* out) override { return answer(frozenInNewViewports_, out); }
  // True means frozen, as in `setFrozen`, though the name speaks only of a default.
  HRESULT setViewportDefault(VARIANT_BOOL frozen) override { return change(frozenInNewViewports_, frozen); }
  HRESULT getLinetype(IKwDbLinetypeTableRecord** out) override { return handOut(linetype_, out); }
  HRESULT setLinetype(IKwDbLinetypeTableRecord* linetype) override { return relink(linetype_, linetype); }
  HRESULT getColor(std::uint32_t* out) override { return answer(color_, out); }
  // Takes the word unswapped, in the order that `getColor` gives back. A word of 0x0000FF comes
  // out of `colorWord` as 0xFF0000.
  HRESULT setColor(std::uint32_t word) override { return change(color_, word); }
  HRESULT getLineWeight(float* millimetres, long* mode) override;
  HRESULT setLineWeight(float millimetres, long mode) override;

 private:
  std::wstring description_;
  bool on_ = true;
  bool frozen_ = false;
  bool locked_ = false;
  bool frozenInNewViewports_ = false;
  Link<Linetype> linetype_;
  std::uint32_t color_ = zyn::kColorRgbMask;
  float width_ = kDefaultLineWidth;
  std::uint8_t weightMode_ = kWeightModeExplicit;
};

class LayerTable final : public Implements<Table, IKwDbLayerTable> {
 public:
  // Searches by name on each call, and keeps no pointer that could outlast the layer.
  HRESULT getLayerZero(IKwDbLayerTableRecord** out) override { return handOut(as<Layer>(findLive(Layer::kZero)), out); }
};

}  // namespace zynhost
