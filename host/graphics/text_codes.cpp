/*
 * Decodes the contents of a text into spans of plain characters, each with its font and obliquing
 * angle. decodeText alternates between two steps: it takes all formatting codes at the front, then
 * one character, which may be written as a sign's code or a line break. Both steps shorten the
 * same view from the front, so the loop ends when it is empty.
 */
#include "host/graphics/text_codes.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>

#include <platform/text/numbers.h>

#include "host/geometry/vec.h"

namespace zynhost::gfx {
namespace {

struct Substitution {
  std::wstring_view written;
  wchar_t shown;
};

// The first match wins, so "\r\n" must stand before "\r", or one line break would show as two.
constexpr Substitution kSubstitutions[] = {
    {L"%c", L'⌀'}, {L"%p", L'±'}, {L"%d", L'°'}, {L"^/", L'\n'}, {L"\r\n", L'\n'}, {L"\r", L'\n'}, {L"\t", L' '},
};
// Counts on the three signs standing first in the table.
constexpr std::span<const Substitution> kSigns(kSubstitutions, 3);

/// Takes the code with this name from the front, and keeps its number unless an earlier one is there.
bool takeCode(std::wstring_view& rest, std::wstring_view name, std::optional<double>& first) {
  constexpr std::size_t kLongestNumber = 32;
  if (!rest.starts_with(name)) return false;
  const std::size_t length = rest.substr(name.size(), kLongestNumber).find(L';');
  // A code without a semicolon in reach, or without a number before it, leaves the view untouched,
  // and its characters are then shown.
  if (length == std::wstring_view::npos) return false;
  const std::optional<double> number = zyn::parseReal(rest.substr(name.size(), length));
  if (!number) return false;
  if (!first) first = number;
  rest.remove_prefix(name.size() + length + 1);
  return true;
}

/// Takes all the formatting codes that stand together at the front. False when there is none.
bool takeFormat(std::wstring_view& rest, Font& font, double& oblique) {
  std::optional<double> degrees, eastAsian, western;
  const std::size_t before = rest.size();
  // Each turn takes one code of any kind. From "\Q15;\W0.7;\Q30;" the angle is 15 and the Western
  // factor 0.7, while the second angle is taken but dropped.
  while (takeCode(rest, L"\\Q", degrees) || takeCode(rest, L"\\W^", eastAsian) || takeCode(rest, L"\\W", western)) {
  }
  if (degrees) oblique = *degrees * geo::kPi / 180;
  if (eastAsian) font.eastAsianWidth = *eastAsian;
  if (western) font.westernWidth = *western;
  return rest.size() != before;
}

}  // namespace

wchar_t takeCharacter(std::wstring_view& contents) {
  for (const Substitution& substitution : kSubstitutions) {
    if (!contents.starts_with(substitution.written)) continue;
    contents.remove_prefix(substitution.written.size());
    return substitution.shown;
  }
  const wchar_t character = contents.front();
  contents.remove_prefix(1);
  return character;
}

bool isSign(wchar_t character) {
  return std::ranges::any_of(kSigns, [&](const Substitution& sign) { return sign.shown == character; });
}

std::vector<TextSpan> decodeText(std::wstring_view contents, const Font& font, double oblique) {
  std::vector<TextSpan> spans;
  Font current = font;
  while (true) {
    // Font and angle carry over from span to span, as a code changes only its own value. In
    // "a\W0.7;b" the second turn finds the code and starts a new span for "b".
    const bool changed = takeFormat(contents, current, oblique);
    // Tested after the codes are taken, so codes at the very end open no empty span.
    if (contents.empty()) return spans;
    if (changed || spans.empty()) spans.push_back({{}, current, oblique});
    spans.back().characters += takeCharacter(contents);
  }
}

std::wstring plainText(std::wstring_view contents) {
  std::wstring plain;
  for (const TextSpan& span : decodeText(contents, {}, 0)) plain += span.characters;
  return plain;
}

}  // namespace zynhost::gfx
