#pragma once

#include <vector>

namespace zynhost::gfx {

/// Lengths that repeat along a line: a positive one is drawn, a negative one is left out, and zero is a dot. A line
/// without any is continuous.
using Dashes = std::vector<double>;

/// A stretch that is drawn, measured from the start of the repetition.
struct Mark {
  double start = 0;
  double length = 0;
};

/// The length after which the dashes repeat.
double periodOf(const Dashes& dashes);
std::vector<Mark> marksOf(const Dashes& dashes);

}  // namespace zynhost::gfx
