#pragma once

#include <string>

struct IKwDbTextStyleTableRecord;

/// The box of a text whose top left corner lies at the origin.
struct TextExtents {
  double maxX = 0;
  double minX = 0;
  double maxY = 0;
  double minY = 0;
};

/// The width of the text as the host lays it out in the style at that height, and its box if that is asked for. For a
/// null style, and when the host fails, the width is 0 and the box stays as it was.
double measureObjectTextWidth(const std::wstring& content, double height, IKwDbTextStyleTableRecord* style,
                              TextExtents* extents = nullptr);
