#include "src/dimensions/text_measure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include <platform/interfaces/entity.h>
#include <platform/interfaces/text.h>
#include <platform/interfaces/text_style.h>
#include <platform/text/compare.h>

#include "src/core/creation.h"
#include "src/core/host_values.h"

namespace {

using Style = IKwDbTextStyleTableRecord;

/// All that a text's measure depends on, apart from its height, with which it only grows.
struct Lettering {
  std::wstring content;
  std::wstring westernFont;
  std::wstring chineseFont;
  std::array<double, 4> factors{};

  bool matches(const Lettering& other) const {
    const auto areNear = [](double a, double b) { return std::abs(a - b) < ZynGeContext::gTol.equalPoint(); };
    return content == other.content && std::ranges::equal(factors, other.factors, areNear) &&
           zyn::equalsIgnoringCase(westernFont, other.westernFont) &&
           zyn::equalsIgnoringCase(chineseFont, other.chineseFont);
  }
};

struct Measure {
  Lettering lettering;
  double height = 0;
  double width = 0;
  std::optional<TextExtents> extents;
};

Lettering letteringOf(const std::wstring& content, Style* style) {
  return {content,
          fetchText(style, &Style::efont).str(),
          fetchText(style, &Style::cfont).str(),
          {fetchValue(style, &Style::xScaleWest), fetchValue(style, &Style::xScaleChina),
           fetchValue(style, &Style::styleFactor), fetchValue(style, &Style::obliquingAngle)}};
}

Ref<IKwDbText> laidOutText(const Lettering& lettering, Style* style, double height) {
  constexpr double kFrameInHeights = 100;
  auto text = createTextImpl();
  const auto entity = query<IKwDbEntity>(text);
  if (!entity) return nullptr;
  text->setPosition(makePointObject({}).get());
  text->setTextStyle(style);
  text->setTextHeight(height);
  text->setAlignment(kAlignTopLeft);
  text->setFontName(lettering.westernFont.c_str());
  text->setDisplayText(lettering.content.c_str());
  text->setBoxHeight(kFrameInHeights * height);
  text->setBoxWidth(kFrameInHeights * height);
  return entity->updateGraphics() == S_OK ? text : nullptr;
}

/// None for a text that shows nothing, whose box has its corners at infinity.
std::optional<TextExtents> extentsOf(const Ref<IKwDbText>& text) {
  const auto box = fetch(text, &IKwDbText::getBoundingBox);
  const ZynGePoint3d max = pointOf(fetch(box, &IKwGeExtents::maxPoint));
  const ZynGePoint3d min = pointOf(fetch(box, &IKwGeExtents::minPoint));
  if (!(min.x <= max.x && min.y <= max.y)) return std::nullopt;
  return TextExtents{max.x, min.x, max.y, min.y};
}

std::optional<Measure> measured(Lettering lettering, Style* style, double height, bool withExtents) {
  const auto text = laidOutText(lettering, style, height);
  if (!text) return std::nullopt;
  if (!withExtents) return Measure{std::move(lettering), height, fetchValue(text, &IKwDbText::measuredWidth)};
  const std::optional<TextExtents> box = extentsOf(text);
  if (!box) return std::nullopt;
  return Measure{std::move(lettering), height, box->maxX - box->minX, box};
}

double measureTextWidth(const std::wstring& content, double height, Style* style, TextExtents* extents) {
  // Laying a text out is the dear step, and callers measure the same text many times over.
  thread_local Measure last;

  Lettering lettering = letteringOf(content, style);
  const bool withExtents = extents != nullptr;
  if (!(last.width > 0 && height > 0 && last.extents.has_value() == withExtents && last.lettering.matches(lettering))) {
    std::optional<Measure> measure = measured(std::move(lettering), style, height, withExtents);
    if (!measure) return 0;
    last = std::move(*measure);
  }

  const double ratio = height == last.height ? 1 : height / last.height;
  if (const std::optional<TextExtents>& box = last.extents; box && extents) {
    *extents = {box->maxX * ratio, box->minX * ratio, box->maxY * ratio, box->minY * ratio};
  }
  return last.width * ratio;
}

}  // namespace

double measureObjectTextWidth(const std::wstring& content, double height, Style* style, TextExtents* extents) {
  if (!style) return 0;
  if (!content.empty()) return measureTextWidth(content, height, style, extents);
  if (extents) *extents = {};
  return 0;
}
