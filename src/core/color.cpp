/*
 * Keeps a color in one word, with blue in the lowest byte, then green, then red, and flag bits
 * that tell the color method. The setters differ in how much of the word they replace, and they
 * all answer kOk.
 */
#include <platform/geometry/color_index_map.h>
#include <zyndb/color.h>

namespace {

constexpr int kBlueShift = 0;
constexpr int kGreenShift = 8;
constexpr int kRedShift = 16;

struct MethodBit {
  ZynCmEntityColor::ColorMethod method;
  std::uint32_t bit;
};

// In the order in which they count.
constexpr MethodBit kMethodBits[] = {
    {ZynCmEntityColor::kMethodByLayer, zyn::kColorByLayer},
    {ZynCmEntityColor::kMethodByBlock, zyn::kColorByBlock},
    {ZynCmEntityColor::kMethodByColor, zyn::kColorByColor},
    {ZynCmEntityColor::kMethodForeground, zyn::kColorForeground},
};

Plenk::ErrorStatus setChannel(std::uint32_t& word, int shift, unsigned char level) {
  // Replaces one byte and marks the color as given by value. Green 0x40 turns the bytes 0x112233
  // into 0x114033.
  word = (word & ~(0xFFU << shift)) | level << shift | zyn::kColorByColor;
  return Plenk::kOk;
}

}  // namespace

ZynCmColor& ZynCmColor::operator=(const ZynCmColor& other) {
  if (this != &other) setColor(other.color());
  return *this;
}

ZynCmEntityColor::ColorMethod ZynCmColor::colorMethod() const {
  for (const MethodBit& each : kMethodBits) {
    // Several bits may be set at once, and the first in the table wins: by layer comes before by
    // color.
    if (word_ & each.bit) return each.method;
  }
  return ZynCmEntityColor::kMethodNone;
}

Plenk::ErrorStatus ZynCmColor::setColorMethod(ZynCmEntityColor::ColorMethod method) {
  for (const MethodBit& each : kMethodBits) {
    // A method that the table lacks changes nothing.
    if (each.method == method) word_ |= each.bit;
  }
  return Plenk::kOk;
}

bool ZynCmColor::isByColor() const { return word_ & zyn::kColorByColor; }
bool ZynCmColor::isByLayer() const { return word_ & zyn::kColorByLayer; }
bool ZynCmColor::isByBlock() const { return word_ & zyn::kColorByBlock; }
// The word has no bit for an index or a pen. setColorIndex stores the color found for the index,
// not the index.
bool ZynCmColor::isByIndex() const { return false; }
bool ZynCmColor::isByPen() const { return false; }
bool ZynCmColor::isForeground() const { return word_ & zyn::kColorForeground; }

unsigned long ZynCmColor::color() const { return word_; }

Plenk::ErrorStatus ZynCmColor::setColor(unsigned long word) {
  // Replaces the whole word, flags included, and keeps the low 32 bits where a long is wider.
  word_ = static_cast<std::uint32_t>(word);
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynCmColor::setRGB(unsigned char blue, unsigned char green, unsigned char red) {
  // Leaves the bits outside the mask as they are and, unlike the setters of one channel, does not
  // set kColorByColor. Blue comes first: 0x11, 0x22, 0x33 give 0x332211.
  word_ = (word_ & ~zyn::kColorRgbMask) | red << kRedShift | green << kGreenShift | blue << kBlueShift;
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynCmColor::setRed(unsigned char red) { return setChannel(word_, kRedShift, red); }
Plenk::ErrorStatus ZynCmColor::setGreen(unsigned char green) { return setChannel(word_, kGreenShift, green); }
Plenk::ErrorStatus ZynCmColor::setBlue(unsigned char blue) { return setChannel(word_, kBlueShift, blue); }

// The narrow return type drops the bits above the channel.
unsigned char ZynCmColor::red() const { return word_ >> kRedShift; }
unsigned char ZynCmColor::green() const { return word_ >> kGreenShift; }
unsigned char ZynCmColor::blue() const { return word_ >> kBlueShift; }

// The index map holds red and blue the other way round, hence the swap here and in setColorIndex.
unsigned short ZynCmColor::colorIndex() const { return CKwColIndexMap::GetColIndexByRGB(zyn::swapRedAndBlue(word_)); }

Plenk::ErrorStatus ZynCmColor::setColorIndex(unsigned short index) {
  word_ = zyn::swapRedAndBlue(CKwColIndexMap::GetColRGBbyIndex(index));
  return Plenk::kOk;
}
