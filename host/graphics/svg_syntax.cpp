/*
 * Turns numbers, characters and curves into the text that an SVG document holds. Both forms of
 * pathData feed curves to a Path, which appends one command after another to a single string and
 * remembers the last point, so that curves that meet need no line between them. Arcs and ellipses
 * become A commands, a polyline goes segment by segment, and any other curve becomes chords. One
 * point that is not writable empties the whole path.
 */
#include "host/graphics/svg_syntax.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include <platform/text/unicode.h>

#include "host/geometry/angles.h"
#include "host/geometry/arc.h"
#include "host/geometry/ellipse.h"
#include "host/geometry/polyline.h"

namespace zynhost::gfx::svg {
namespace {

using geo::Curve;
using geo::Vec2;

constexpr double kLargestNumber = 1e15;
// In millimetres, since the picture takes its curves to the paper before they get here.
constexpr double kChordTolerance = 0.005;

std::string number(double value, int decimals) {
  // A writable value has at most 16 digits before the point once rounded, so 48 characters leave
  // ample room for sign, point and decimals.
  std::array<char, 48> buffer{};
  char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), isWritable(value) ? value : 0.0,
                                  std::chars_format::fixed, decimals)
                        .ptr;
  std::string text(buffer.data(), end);
  // "12.500" becomes "12.5", and "3.000" becomes "3." and then "3". This needs at least one
  // decimal: without a point, the zeros of "100" would go too.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  // A small negative value such as -0.0001 ends up as "-0" at three decimals.
  return text == "-0" ? "0" : text;
}

bool isShowable(wchar_t character) {
  constexpr wchar_t kFirstNonCharacter = 0xFFFE;
  constexpr wchar_t kLastNonCharacter = 0xFFFF;
  return character >= L' ' && character != kFirstNonCharacter && character != kLastNonCharacter;
}

class Path {
 public:
  /// Goes on along the curve, after a straight line to its start where that lies elsewhere.
  void follow(const Curve& curve) {
    if (data_.empty()) {
      add("M", curve.start());
    } else if (distance(tip_, curve.start()) > geo::kEqualPoint) {
      add("L", curve.start());
    }
    if (const auto* arc = curve.as<geo::Arc>()) {
      followRound(curve, {arc->radius(), arc->radius()}, 0, arc->angles());
    } else if (const auto* ellipse = curve.as<geo::Ellipse>()) {
      followRound(curve, {ellipse->majorRadius(), ellipse->minorRadius()}, angleOf(ellipse->majorAxis()),
                  ellipse->angles());
    } else if (const auto* polyline = curve.as<geo::Polyline>()) {
      for (std::size_t i = 0; i < polyline->segmentCount(); ++i) follow(polyline->segment(i));
    } else {
      // The first point is skipped below, because the path already stands there.
      const std::vector<Vec2> points = curve.flattened(kChordTolerance);
      for (std::size_t i = 1; i < points.size(); ++i) add("L", points[i]);
    }
  }

  std::string finish(bool closed) && {
    if (!writable_ || data_.empty()) return {};
    if (closed) data_ += 'Z';
    return std::move(data_);
  }

 private:
  /// By quarters, because a viewer finds the centre from the ends, which near a half or a whole turn tell it badly.
  void followRound(const Curve& curve, Vec2 radii, double tilt, geo::AngleRange angles) {
    // The first flag is 0 because no step exceeds half a turn. The second is 1 for growing angles,
    // which on paper with y downwards is the way SVG counts as positive.
    const std::string command =
        "A" + numbers({radii.x, radii.y, tilt * 180 / geo::kPi}) + (angles.sweep > 0 ? " 0 1 " : " 0 0 ");
    const int steps = angles.quarters();
    for (int step = 1; step <= steps; ++step) add(command, curve.point(static_cast<double>(step) / steps));
  }

  void add(std::string_view command, Vec2 point) {
    // Stays false once a point has failed; the 0 written in its place never gets out, because
    // finish then answers an empty string.
    writable_ = writable_ && isWritable(point);
    data_.append(command).append(numbers({point.x, point.y}));
    tip_ = point;
  }

  std::string data_;
  Vec2 tip_;
  bool writable_ = true;
};

}  // namespace

// A comparison with NaN is false, so NaN is refused along with the infinities.
bool isWritable(double value) { return std::abs(value) < kLargestNumber; }

bool isWritable(Vec2 point) { return isWritable(point.x) && isWritable(point.y); }

std::string numbers(std::initializer_list<double> values, int decimals) {
  std::string text;
  for (const double value : values) text.append(text.empty() ? "" : " ").append(number(value, decimals));
  return text;
}

std::string escaped(std::wstring_view text) {
  std::wstring safe;
  for (const wchar_t character : text) {
    switch (character) {
      case L'&':
        safe += L"&amp;";
        break;
      case L'<':
        safe += L"&lt;";
        break;
      case L'>':
        safe += L"&gt;";
        break;
      case L'"':
        safe += L"&quot;";
        break;
      default:
        safe += isShowable(character) ? character : L'\uFFFD';
    }
  }
  return zyn::toUtf8(safe);
}

std::string pathData(const Curve& curve) {
  Path path;
  path.follow(curve);
  return std::move(path).finish(curve.closed());
}

// A loop is closed whatever its curves say, and curves whose ends lie apart are joined by straight
// lines.
std::string pathData(const Loop& loop) {
  Path path;
  for (const geo::CurvePtr& curve : loop) path.follow(*curve);
  return std::move(path).finish(true);
}

}  // namespace zynhost::gfx::svg
