#pragma once

#include <optional>
#include <string>

#include "host/annotations/look.h"
#include "host/geometry/vec.h"
#include "host/graphics/display_list.h"

namespace zynhost {

/// What an annotation says, and how its author wants that placed. The texts have the codes of text_codes.h.
struct Label {
  enum class ArcSign { kNone, kBefore, kAbove };

  std::wstring text;
  /// Follow the text in small letters, one above the other.
  std::wstring upper;
  std::wstring lower;
  /// Follows those.
  std::wstring tail;
  /// Hangs below, so that the line on which the label stands passes in between. Where it is not empty, the deviations
  /// and the tail follow it rather than the text.
  std::wstring hanging;
  /// Hangs below that.
  std::wstring note;
  /// Marks the length of an arc.
  ArcSign arcSign = ArcSign::kNone;
  bool framed = false;

  /// Each holds in place of what the strokes would choose. The position is that of the centre.
  std::optional<geo::Vec2> center;
  std::optional<double> angle;
  /// Whether a leader ties a label that has a centre of its own to its dimension line.
  bool tied = false;
};

/// A label that stands upright around the origin.
struct LabelLayout {
  gfx::DisplayList graphics;
  /// Of the box that is centred on the origin. What hangs below counts for its width, but not for its height.
  geo::Vec2 size;

  /// How far the box reaches in a direction, once it has been turned by the angle.
  double reach(geo::Vec2 direction, double angle) const;
};

LabelLayout layOut(const Label& label, const Look& look, const gfx::Pen& pen);

/// The angle at which a text runs along the direction and is read from below or from the right.
double readableAngle(geo::Vec2 direction);

}  // namespace zynhost
