#include "host/graphics/svg_picture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "host/geometry/segment.h"
#include "host/graphics/svg_syntax.h"

namespace zynhost::gfx {
namespace {

using geo::Affine;
using geo::Box;
using geo::Vec2;
using svg::numbers;

/// Around fitted contents, as a fraction of their longer side.
constexpr double kMargin = 0.03;
constexpr double kThinnestLine = 0.13;
/// Dashes that repeat faster than this on the paper would only grey the line.
constexpr double kShortestPeriod = 0.4;

/// A typeface as it is set for capitals `kCapital` high, which is large enough that no viewer rounds its measures.
struct Typeface {
  std::string_view attributes;
  /// The factor that brings its characters to the widths of the table of advances.
  double narrowing;
  double baseline;
};
constexpr double kCapital = 100;
constexpr int kMatrixDecimals = 7;
constexpr Typeface kWestern{R"(font-family="DejaVu Sans, Verdana, sans-serif" font-size="137")", 0.86, 0};
constexpr Typeface kEastAsian{R"(font-family="WenQuanYi Micro Hei, sans-serif" font-size="120")", 1, 0.08};

/// A typeface's own diameter sign, where it has one, is smaller than the figures that it stands before.
wchar_t glyphFor(wchar_t character) { return character == L'⌀' ? L'Ø' : character; }

std::string attribute(std::string_view name, const std::string& value) {
  return std::string(" ").append(name).append("=\"").append(value).append("\"");
}

std::string inkOf(const Pen& pen) {
  constexpr std::uint32_t kWhite = 0xFFFFFF;
  constexpr std::string_view kHexDigits = "0123456789abcdef";
  const std::uint32_t rgb = (pen.rgb & kWhite) == kWhite ? 0 : pen.rgb;
  std::string ink = "#";
  for (const int shift : {4, 0, 12, 8, 20, 16}) ink += kHexDigits[(rgb >> shift) & 0xF];
  return ink;
}

std::string dashAttributes(const Dashes& dashes, double scale) {
  const double period = periodOf(dashes);
  const std::vector<Mark> marks = marksOf(dashes);
  if (marks.empty() || period * scale < kShortestPeriod || !svg::isWritable(period * scale)) return {};

  std::string lengths;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const double next = i + 1 < marks.size() ? marks[i + 1].start : period + marks.front().start;
    const double gap = next - marks[i].start - marks[i].length;
    lengths.append(i > 0 ? " " : "").append(numbers({marks[i].length * scale, gap * scale}));
  }
  std::string attributes = attribute("stroke-dasharray", lengths);
  if (marks.front().start > 0) {
    attributes += attribute("stroke-dashoffset", numbers({(period - marks.front().start) * scale}));
  }
  // Round ends eat into the gaps, but a dot is nothing without them.
  if (std::ranges::find(dashes, 0.0) == dashes.end()) attributes += attribute("stroke-linecap", "butt");
  return attributes;
}

bool hasArea(const Box& box) {
  return svg::isWritable(box.size()) && std::min(box.size().x, box.size().y) > geo::kRoundingNoise;
}

Box windowOf(const DisplayList& list, const Page& page) {
  if (hasArea(page.window)) return page.window;
  const Box contents = list.bounds();
  const double extent = std::max(contents.size().x, contents.size().y);
  const Box fitted = contents.grown(extent > geo::kEqualPoint ? extent * kMargin : 1);
  return hasArea(fitted) ? fitted : Box{{0, 0}, {420, 297}};
}

/// The stretch of a ray that can reach into the window.
geo::CurvePtr clippedRay(const geo::Curve& ray, const Box& window) {
  const Vec2 center = lerp(window.min, window.max, 0.5);
  const Vec2 reach = unit(ray.derivative(0)) * norm(window.size());
  return geo::shared(geo::Segment(ray.closest(center - reach).point, ray.closest(center + reach).point));
}

/// Writes in millimetres from the paper's top left corner, so that a drawing far from its origin loses no precision in
/// a viewer.
class Picture {
 public:
  Picture(const Box& window, double longerSide)
      : window_(window),
        scale_(longerSide / std::max(window.size().x, window.size().y)),
        toPaper_(Affine::scaling(scale_, -scale_) * Affine::translation({-window.min.x, -window.max.y})) {
    const Vec2 size = window.size() * scale_;
    out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"" +
           attribute("width", numbers({size.x}) + "mm") + attribute("height", numbers({size.y}) + "mm") +
           attribute("viewBox", numbers({0, 0, size.x, size.y})) +
           R"( fill="none" stroke-linecap="round" stroke-linejoin="round">)"
           "\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  }

  void draw(const Stroke& stroke, const Pen& pen) {
    const bool isRay = stroke.curve->kind() == geo::Curve::Kind::kRay;
    const geo::CurvePtr curve = isRay ? clippedRay(*stroke.curve, window_) : stroke.curve;
    if (!isOnPage(curve->bounds())) return;
    const double width = svg::isWritable(pen.width) && pen.width > 0 ? pen.width : kThinnestLine;
    addPath(svg::pathData(*curve->transformed(toPaper_)), attribute("stroke", inkOf(pen)) +
                                                              attribute("stroke-width", numbers({width})) +
                                                              dashAttributes(pen.dashes, scale_));
  }

  void draw(const Fill& fill, const Pen& pen) {
    std::string data;
    for (const Loop& loop : fill.loops) {
      if (isOnPage(boundsOf(loop))) data += svg::pathData(transformed(loop, toPaper_));
    }
    addPath(data, attribute("fill", fill.blank ? "#ffffff" : inkOf(pen)) +
                      attribute("fill-rule", fill.united ? "nonzero" : "evenodd"));
  }

  void draw(const TextRun& run, const Pen& pen) {
    const Affine placement = toPaper_ * run.placement;
    if (!isOnPage(run.bounds()) || !svg::isWritable(placement.point({run.width, 1}))) return;
    useGroup(attribute("fill", inkOf(pen)));
    double x = 0;
    for (std::wstring_view rest = run.characters; !rest.empty();) {
      const auto end = std::ranges::find(rest, !isEastAsian(rest.front()), isEastAsian);
      x += addCharacters({rest.begin(), end}, run.font, placement * Affine::translation({x, 0}));
      rest = {end, rest.end()};
    }
  }

  std::string finish() && {
    useGroup({});
    out_ += "</svg>\n";
    return std::move(out_);
  }

 private:
  /// With room for the width of a line and for descenders.
  bool isOnPage(const Box& box) const { return box.meets(window_.grown(norm(window_.size()) * kMargin)); }

  /// Neighbours that look alike share one group.
  void useGroup(const std::string& attributes) {
    if (attributes == group_) return;
    if (!group_.empty()) out_ += "</g>\n";
    if (!attributes.empty()) out_ += "<g" + attributes + ">\n";
    group_ = attributes;
  }

  void addPath(const std::string& data, const std::string& attributes) {
    if (data.empty()) return;
    useGroup(attributes);
    out_ += "<path" + attribute("d", data) + "/>\n";
  }

  /// Adds characters of one kind and answers their width. Each is placed by itself, which keeps them to the
  /// measure whatever typeface the viewer has; not every viewer honours a text's length or a list of positions.
  double addCharacters(std::wstring_view characters, const Font& font, const Affine& placement) {
    const Typeface& typeface = isEastAsian(characters.front()) ? kEastAsian : kWestern;
    const double unitWidth = font.widthFactor(characters.front()) * typeface.narrowing / kCapital;
    const auto [x, y, origin] =
        placement * Affine::translation({0, typeface.baseline}) * Affine::scaling(unitWidth, -1 / kCapital);
    const std::string matrix = numbers({x.x, x.y, y.x, y.y}, kMatrixDecimals) + " " + numbers({origin.x, origin.y});
    out_ += "<text xml:space=\"preserve\"" + attribute("aria-label", svg::escaped(characters)) +
            attribute("transform", "matrix(" + matrix + ")") + " ";
    out_.append(typeface.attributes).append(">");
    double width = 0;
    for (const wchar_t character : characters) {
      const wchar_t glyph = glyphFor(character);
      out_ += "<tspan" + attribute("x", numbers({width / unitWidth}, 1)) + ">" + svg::escaped({&glyph, 1}) + "</tspan>";
      width += font.advance(character);
    }
    out_ += "</text>\n";
    return width;
  }

  Box window_;
  double scale_;
  Affine toPaper_;
  std::string out_;
  std::string group_;
};

}  // namespace

std::string svgPicture(const DisplayList& list, const Page& page) {
  Picture picture(windowOf(list, page), page.longerSide);
  for (const Primitive& primitive : list.primitives()) {
    std::visit([&](const auto& shape) { picture.draw(shape, primitive.pen); }, primitive.shape);
  }
  return std::move(picture).finish();
}

}  // namespace zynhost::gfx
