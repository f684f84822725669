#pragma once

#include <cstdint>

#include <platform/export.h>
#include <platform/runtime/error_status.h>

/// A colour as one word with its method in the top byte; below it stand red, green and, in the low byte, blue.
class ZynCmEntityColor {
 public:
  enum ColorMethod : int {
    kMethodByLayer = 192,
    kMethodByBlock = 193,
    kMethodByColor = 194,
    kMethodForeground = 197,
    kMethodNone = 200,
  };

  /// Black, by colour.
  constexpr ZynCmEntityColor() = default;
  constexpr ZynCmEntityColor(ColorMethod method, unsigned char red, unsigned char green, unsigned char blue)
      : method_(method), red_(red), green_(green), blue_(blue) {}

  constexpr ColorMethod colorMethod() const { return static_cast<ColorMethod>(method_); }
  constexpr unsigned long color() const { return std::uint32_t{method_} << 24 | red_ << 16 | green_ << 8 | blue_; }
  constexpr unsigned char red() const { return red_; }
  constexpr unsigned char green() const { return green_; }
  constexpr unsigned char blue() const { return blue_; }

 private:
  std::uint8_t method_ = kMethodByColor;
  std::uint8_t red_ = 0;
  std::uint8_t green_ = 0;
  std::uint8_t blue_ = 0;
};

/// What every colour offers; `ZynCmColor` tells what the operations do.
class ZYN_API ZynCmColorBase {
 public:
  virtual ~ZynCmColorBase() = default;

  virtual ZynCmEntityColor::ColorMethod colorMethod() const = 0;
  virtual Plenk::ErrorStatus setColorMethod(ZynCmEntityColor::ColorMethod method) = 0;
  virtual bool isByColor() const = 0;
  virtual bool isByLayer() const = 0;
  virtual bool isByBlock() const = 0;
  virtual bool isByIndex() const = 0;
  virtual bool isByPen() const = 0;
  virtual bool isForeground() const = 0;
  virtual unsigned long color() const = 0;
  virtual Plenk::ErrorStatus setColor(unsigned long word) = 0;
  virtual Plenk::ErrorStatus setRGB(unsigned char blue, unsigned char green, unsigned char red) = 0;
  virtual Plenk::ErrorStatus setRed(unsigned char red) = 0;
  virtual Plenk::ErrorStatus setGreen(unsigned char green) = 0;
  virtual Plenk::ErrorStatus setBlue(unsigned char blue) = 0;
  virtual unsigned char red() const = 0;
  virtual unsigned char green() const = 0;
  virtual unsigned char blue() const = 0;

 protected:
  ZynCmColorBase() = default;
  ZynCmColorBase(const ZynCmColorBase&) = default;
  ZynCmColorBase& operator=(const ZynCmColorBase&) = default;
};

/// A colour as one 32-bit word: blue in the low byte, then green and red, and the method bits 0x80000000 (by layer),
/// 0x40000000 (by block), 0x20000000 (foreground) and 0x10000000 (by colour). Every setter answers `kOk`.
class ZYN_API ZynCmColor : public ZynCmColorBase {
 public:
  /// White, with no method.
  ZynCmColor() = default;
  ZynCmColor(const ZynCmColor&) = default;
  ZynCmColor& operator=(const ZynCmColor& other);

  /// Of several method bits the first counts, in this order: by layer, by block, by colour, foreground.
  ZynCmEntityColor::ColorMethod colorMethod() const override;
  /// Sets the method's bit and clears no other, so a colour that is by layer stays so. `setColor` starts afresh.
  Plenk::ErrorStatus setColorMethod(ZynCmEntityColor::ColorMethod method) override;
  bool isByColor() const override;
  bool isByLayer() const override;
  bool isByBlock() const override;
  /// Never true, not even after `setColorIndex`.
  bool isByIndex() const override;
  /// Never true.
  bool isByPen() const override;
  bool isForeground() const override;

  unsigned long color() const override;
  Plenk::ErrorStatus setColor(unsigned long word) override;
  /// The first argument is stored as blue and the last as red. The method bits stay as they are.
  Plenk::ErrorStatus setRGB(unsigned char blue, unsigned char green, unsigned char red) override;
  /// Each of these three also sets the by-colour bit.
  Plenk::ErrorStatus setRed(unsigned char red) override;
  Plenk::ErrorStatus setGreen(unsigned char green) override;
  Plenk::ErrorStatus setBlue(unsigned char blue) override;
  unsigned char red() const override;
  unsigned char green() const override;
  unsigned char blue() const override;

  /// The nearest colour of `CKwColIndexMap`; 0 for by block and 256 for by layer.
  virtual unsigned short colorIndex() const;
  /// Replaces the whole word, method bits included.
  virtual Plenk::ErrorStatus setColorIndex(unsigned short index);

 private:
  std::uint32_t word_ = 0x00FFFFFF;
};
