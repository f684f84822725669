#pragma once

#include <cstdint>

#include <platform/interfaces/symbol_codes.h>
#include <platform/interfaces/symbol_styles.h>

#include "host/tables/style.h"

// No operation sets a size of these styles, so each kind's sizes are those of its class. The roughness style is a
// `DimStyle`.

namespace zynhost {

/// A style of the table `kHome`, whose texts are `kTextTenths` tenths of a millimetre high.
template <class Interface, TableId kHome, int kTextTenths = 35>
class SymbolStyle : public Implements<Style, Interface> {
 public:
  void fields(Archive& archive) override {
    Style::fields(archive);
    archive(textStyle_);
  }
  TableId homeTable() const override { return kHome; }
  SymbolLook look() const override { return {.textStyle = textStyle_.get(), .textHeight = kTextTenths / 10.0}; }

 protected:
  Link<TextStyle>& textStyle() override { return textStyle_; }

 private:
  Link<TextStyle> textStyle_;
};

using GeoTolStyle = SymbolStyle<IKwDbGeoTolStyleTableRecord, TableId::kGeoTolStyles>;
using WeldStyle = SymbolStyle<IKwDbWeldStyleTableRecord, TableId::kWeldStyles>;
using LeaderStyle = SymbolStyle<IKwDbLeaderStyleTableRecord, TableId::kLeaderStyles>;
// Part numbers and the letters of a cut stand out by one size.
using PartnoStyle = SymbolStyle<IKwDbPartnoStyleTableRecord, TableId::kPartnoStyles, 50>;
using CutsStyle = SymbolStyle<IKwDbCutsStyleTableRecord, TableId::kCutsStyles, 50>;

class DatumStyle final : public SymbolStyle<IKwDbDatumStyleTableRecord, TableId::kDatumStyles> {
 public:
  static constexpr std::int16_t kFrame = zyn::symbol::kSquareFrame;
  static constexpr std::int16_t kFoot = zyn::symbol::kFilledTriangle;

  HRESULT getSymbolFrmStyle(std::int16_t* out) override { return answer(kFrame, out); }
  HRESULT getSymbolStaStyle(std::int16_t* out) override { return answer(kFoot, out); }
};

/// A multiline or a multileader style. It is in no table, and has nothing but what every object has.
class LooseStyle final : public Object {};

}  // namespace zynhost
