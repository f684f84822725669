#pragma once

#include <array>
#include <string_view>

namespace zyn {

/// In millimetres.
struct StandardPaper {
  std::wstring_view name;
  double longSide;
  double shortSide;
};

inline constexpr std::array<StandardPaper, 5> kStandardPapers{{
    {L"A0", 1189, 841},
    {L"A1", 841, 594},
    {L"A2", 594, 420},
    {L"A3", 420, 297},
    {L"A4", 297, 210},
}};

/// The size name of any other paper.
inline constexpr std::wstring_view kCustomPaperName = L"Custom";

}  // namespace zyn
