#pragma once

#include <zyndb/entity.h>

/// An area that is covered with a pattern of lines, or filled. Which of the two is settled when it is made.
///
/// A pattern hatch is given its loops and the name of its pattern, and shows its lines once `evaluateHatch` has loaded
/// that pattern. It keeps its own copy of both, and needs neither the curves nor the pattern file afterwards.
///
/// None of the operations declared here checks the open state.
class ZYN_API ZynDbHatch : public ZynDbEntity {
 public:
  ZYN_DECLARE_CLASS(ZynDbHatch)

  /// Any number is kept. The bundled host looks for every type of pattern in the same file.
  enum HatchPatternType : int { kStandardPattern = 0, kOwnPattern = 1 };

  /// Which of the areas within areas are covered. Any other number is kept, and covers as the first does.
  enum HatchStyle : int {
    kEverySecondArea = 0,
    kOutermostArea = 1,  ///< Up to the first islands.
    /// As if there were no islands: all that lies inside any loop, also where two overlap, and all that a loop which
    /// crosses itself goes round, such as the middle of a star.
    kWholeArea = 2,
  };

  explicit ZynDbHatch(IKwZynObject* implementation = nullptr);
  /// Without an implementation, makes a solid fill when `solid` is not 0.
  ZynDbHatch(IKwZynObject* implementation, int solid);

  /// For a solid fill, the class id of `ZynDbSolid`.
  Plenk::ErrorStatus getClassID(GUID* out) const override;
  virtual int isHatch() const;
  bool isSolidFill() const;

  double elevation() const;
  Plenk::ErrorStatus setElevation(double elevation);
  ZynGeVector3d normal() const;
  Plenk::ErrorStatus setNormal(const ZynGeVector3d& normal);
  /// The bundled host keeps the flag, but a hatch never follows the curves that it was made from.
  bool associative() const;
  Plenk::ErrorStatus setAssociative(bool associative);
  HatchStyle hatchStyle() const;
  Plenk::ErrorStatus setHatchStyle(HatchStyle style);

  /// The curves may come in any order and direction, and gaps between them are closed by straight lines. Islands are
  /// found from the geometry, whatever the type: an island is a loop that lies all within another, though it may touch
  /// it, and a loop that reaches out of another is none. `kNotAvailable`, and no change, for an id that is no curve's
  /// and for a curve without end.
  Plenk::ErrorStatus appendLoop(long loopType, const ZynArray<ZynDbObjectId>& curves);
  int numLoops() const;

  /// The pick point and the list of pick points are kept apart, and neither has a bearing on the area.
  /// `kNotAvailable` until a pick point has been set.
  Plenk::ErrorStatus GetPickPt(ZynGePoint3d* point) const;
  Plenk::ErrorStatus SetPickPt(ZynGePoint3d point);
  Plenk::ErrorStatus AddPickPt(ZynGePoint3d point);
  /// Appends to `points`.
  Plenk::ErrorStatus GetPickPts(ZynArray<ZynGePoint3d>& points) const;

  // The pattern. A solid fill has type 0, no name, angle 0 and scale 1, and its setters answer `kNotAvailable`.

  HatchPatternType patternType() const;
  /// Null while there is none. The text lasts as long as the calling thread; do not free it.
  const wchar_t* patternName() const;
  /// After a change of name the hatch shows nothing until it is evaluated again.
  Plenk::ErrorStatus setPattern(HatchPatternType type, const wchar_t* name);
  /// In radians, added to the angles of the pattern's own lines.
  double patternAngle() const;
  Plenk::ErrorStatus setPatternAngle(double radians);
  double patternScale() const;
  Plenk::ErrorStatus setPatternScale(double scale);

  /// Loads the pattern from `hatch.pat` in the host's support folder: `kNotAvailable` when the file is missing or
  /// malformed or lacks the name, and `kInvalidInput` for a solid fill. With `checkLines` it answers
  /// `kTooManyHatchLines` for more than 100,000 lines, of which none is drawn.
  Plenk::ErrorStatus evaluateHatch(bool checkLines = true);
};
