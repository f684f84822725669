#pragma once

#include <zyndb/entity.h>

/// One line of text along a curve of its drawing, with the codes of text.h. It shows nothing without such a curve,
/// and it goes where the curve goes: `transformBy` answers `kNotApplicable`.
///
/// No value is checked. What the numbers mean is up to the host, and is told here for the bundled one. The setters of
/// ids answer `kNotApplicable`, and change nothing, for a null id and for an object of the wrong kind.
class ZYN_API ZynDbCurveText : public ZynDbEntity {
 public:
  ZYN_DECLARE_CLASS(ZynDbCurveText)

  explicit ZynDbCurveText(IKwZynObject* implementation = nullptr);

  /// The caller frees the string with `SysFreeString`.
  wchar_t* contents() const;
  Plenk::ErrorStatus setContents(const wchar_t* contents);
  ZynDbObjectId textStyle() const;
  Plenk::ErrorStatus setTextStyle(ZynDbObjectId style);
  double textHeight() const;
  Plenk::ErrorStatus setTextHeight(double height);

  /// Any object is taken.
  ZynDbObjectId referencedCurve() const;
  Plenk::ErrorStatus setReferencedCurve(ZynDbObjectId curve);
  /// One of the host's reference points. It is only kept, as is the middle parameter, but kept as the text's own: it is
  /// saved, read and copied with the text. A point that another text holds already is taken as a copy, with an id of
  /// its own.
  ZynDbObjectId referencedPoint() const;
  Plenk::ErrorStatus setReferencedPoint(ZynDbObjectId point);

  /// The stretch that the text has to itself, on a curve that runs from 0 to 1. It reads from the start to the end.
  double startPara() const;
  Plenk::ErrorStatus setStartPara(double param);
  double middlePara() const;
  Plenk::ErrorStatus setMiddlePara(double param);
  double endPara() const;
  Plenk::ErrorStatus setEndPara(double param);

  /// 0 spreads the characters over the whole stretch, 1 puts them at its start, 2 at its end, any other mode between.
  short alignMode() const;
  Plenk::ErrorStatus setAlignMode(short mode);
  /// The factor on the distance from each character to the next, unless they are spread.
  double spaceFactor() const;
  Plenk::ErrorStatus setSpaceFactor(double factor);
  /// The clear distance between the curve and the characters.
  double offsetDist() const;
  Plenk::ErrorStatus setOffsetDist(double distance);
  /// At 0 the characters stand on the curve; otherwise they hang under it.
  short convexDir() const;
  Plenk::ErrorStatus setConvexDir(short side);
  /// Other than 0, the text is turned round and reads from the end of the stretch.
  short textDir() const;
  Plenk::ErrorStatus setTextDir(short direction);
  /// Whether the last character comes first.
  bool reverseChar() const;
  Plenk::ErrorStatus setReverseChar(bool reversed);
};
