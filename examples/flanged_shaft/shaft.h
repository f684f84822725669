// A flanged shaft with a bush and a key, in three views. Start reading at `drawFlangedShaft`, in sheet.cpp.

#pragma once

#include "drafting.h"

/// Draws on the working drawing's current sheet, which takes its frame and its title block from the two files.
void drawFlangedShaft(const wchar_t* frameFile, const wchar_t* titleFile);

/// In first-angle projection.
struct Views {
  /// Has its origin on the axis, in the face of the spigot.
  View front;
  /// The flange, seen from the left.
  View end;
  /// A–A, through the key.
  View section;
};

void drawViews(const Views& views);
void annotate(const Views& views);

// Millimetres along the axis, from the face of the spigot.
inline constexpr double kFlangeFace = 5;
inline constexpr double kFlangeBack = 21;
inline constexpr double kBushEnd = 35;
inline constexpr double kBoreEnd = 40;
inline constexpr double kCollarEnd = 68;
inline constexpr double kSeatEnd = 120;
inline constexpr double kKeyStart = 129;
inline constexpr double kKeyEnd = 185;
inline constexpr double kLength = 195;

// Millimetres from the axis.
inline constexpr double kBushRadius = 15;
inline constexpr double kBoreRadius = 20;
inline constexpr double kSpigotRadius = 35;
inline constexpr double kPitchRadius = 48;
inline constexpr double kFlangeRadius = 60;
inline constexpr double kCollarRadius = 33;
inline constexpr double kSeatRadius = 27.5;
inline constexpr double kEndRadius = 22.5;
inline constexpr double kKeyBottom = 17;
inline constexpr double kKeyTop = 26;

inline constexpr double kKeyHalfWidth = 7;
inline constexpr double kHoleRadius = 5.5;
inline constexpr double kFillet = 4;
inline constexpr double kChamfer = 2;
