#pragma once

#include <cstddef>

#include <zyndb/dim_variables.h>
#include <zyndb/entity.h>
#include <zyndb/text.h>

class CKwDbDimensionTolerance;
class ZynDbDimStyleTableRecord;

/// The base of all dimensions. A dimension measures from its present points, and shows its prefix, its value or the
/// user's text, its tolerance and its postfix. Its look is its style's, with its own overrides on top.
///
/// The constructors that take points also take a text, where null stands for the measurement, and a style, where the
/// null id stands for the working drawing's current one. They report nothing. A `setPaperScale` multiplies the style's
/// sizes, needs no open state and answers `kOk` unless the dimension's drawing has ended or has been read over; a scale
/// that is not a positive number changes nothing.
///
/// A dimension that has no paper scale yet takes that of the sheet to which it is added, where annotations follow it.
/// One that was made empty, and has not been given a style, likewise takes the drawing's current one.
///
/// Every text that a dimension hands out is a copy, which the caller frees with `delete[]`. A transformation moves the
/// points and leaves the sizes of text and arrows; one that would distort the dimension is refused.
class ZYN_API ZynDbDimension : public ZynDbEntity {
 public:
  ZYN_DECLARE_ABSTRACT_CLASS(ZynDbDimension)

  /// The characters, with the terminator, for which the buffer of `formatMeasurement` must have room.
  static constexpr std::size_t kFormatBufferSize = 256;

  virtual void erased(ZynDbObject*, int) {}
  virtual void objectClosed(ZynDbObjectId) {}

  // Positions

  /// A point of the dimension line or arc, or the location of a mechanical dimension.
  ZynGePoint3d dimPosition() const;
  Plenk::ErrorStatus setDimPosition(const ZynGePoint3d& point);
  /// The centre of the text: the point last set, or else where the dimension puts it.
  ZynGePoint3d textPosition() const;
  /// The text of a linear or an angular dimension moves there only under `useSetTextPosition`.
  Plenk::ErrorStatus setTextPosition(const ZynGePoint3d& point);

  /// Only linear and angular dimensions have the choice: the others answer 0 and `kNotImplemented`.
  int isUsingDefaultTextPosition() const;
  /// While `dimtmove` is 1, this also ties the text to the dimension line by a leader.
  Plenk::ErrorStatus useSetTextPosition();
  /// Forgets the point that was set.
  Plenk::ErrorStatus useDefaultTextPosition();
  /// The same choice as 0 and 1, for linear dimensions alone: the others answer 0 and change nothing.
  long DimTextPositionMethod() const;
  Plenk::ErrorStatus setDimTextPositionMethod(long method);

  /// Where a linear dimension's first and second extension line meet its dimension line; the origin for the others.
  ZynGePoint3d IntLPoint() const;
  ZynGePoint3d IntRPoint() const;

  // Texts

  /// The user's text; without one, what the dimension makes of its measurement. Null when that is empty too.
  wchar_t* dimensionText() const;
  /// A null or empty text brings the measurement back.
  Plenk::ErrorStatus setDimensionText(const wchar_t* text);

  /// These three need no open state. A getter answers the empty text where there is none, and a setter
  /// `kInvalidInput` for a null text. The prefix is shown before a user's or a leader's text too, unless that text
  /// begins with what it shows, past any formatting codes such as "\W0.8;". A sign of the prefix (⌀, ± or °) that the
  /// text shows anywhere, as a code such as "%c" or as the character, is not shown a second time: only the rest of the
  /// prefix goes before the text, so "2x%c" and "%c20" show "2x⌀20". The note stands below the dimension line.
  wchar_t* dimensionPrefix() const;
  Plenk::ErrorStatus setDimensionPrefix(const wchar_t* text);
  wchar_t* dimensionPostfix() const;
  Plenk::ErrorStatus setDimensionPostfix(const wchar_t* text);
  wchar_t* dimensionNoteText() const;
  Plenk::ErrorStatus setDimensionNoteText(const wchar_t* text);

  /// In radians from the x axis. 0 leaves the direction to the style.
  double textRotation() const;
  Plenk::ErrorStatus setTextRotation(double angle);

  /// For linear dimensions alone: the others answer false and `kNotAvailable`. The getter too needs write access.
  bool txtFrame();
  Plenk::ErrorStatus setTxtFrame(bool on);

  // Measurement and tolerance

  /// In drawing units or in radians, before the style's factor and rounding.
  Plenk::ErrorStatus measurement(double& value) const;
  /// Writes the text that the dimension would make of this measurement, such as "%c20 +0.02/-0.01". The buffer holds
  /// `kFormatBufferSize` characters, and a longer text is cut off.
  Plenk::ErrorStatus formatMeasurement(wchar_t* formatted, double value, const wchar_t* = nullptr) const;

  /// A new value that the caller deletes, or null. Neither of the two needs an open state.
  CKwDbDimensionTolerance* dimensionTolerance() const;
  /// Copies the value. `kNotAvailable` for one that is not of the class that its `toleranceType` names.
  Plenk::ErrorStatus setDimensionTolerance(const CKwDbDimensionTolerance* tolerance);

  // Style

  ZynDbObjectId dimensionStyle() const;
  /// The overrides stay. An id that names no dimension style leaves the dimension without one: it then looks as it
  /// would in a new style.
  Plenk::ErrorStatus setDimensionStyle(ZynDbObjectId style);
  /// Copies the style, without the overrides, into `record`; where that is null, into a new record that the caller
  /// deletes. `kNotAvailable` for a dimension without a style.
  Plenk::ErrorStatus getDimstyleData(ZynDbDimStyleTableRecord*& record) const;
  /// Gives this dimension all of the record's values, in place of its style's and of its overrides, until it is given a
  /// style again. No style changes.
  Plenk::ErrorStatus setDimstyleData(ZynDbDimStyleTableRecord* record);
  Plenk::ErrorStatus setDimstyleData(ZynDbObjectId record);

  /// The variables of dim_variables.h as they hold for this dimension. A setter overrides its variable, or answers
  /// `kNotImplemented` where the list gives it no override. The bundled host shows lengths as decimal numbers, and
  /// decides for itself what moves out of a narrow dimension: `dimlunit` and `dimatfit` do not change the picture. A
  /// `dimlfac` that is not a finite number leaves lengths as they are measured.
  ZYN_DIM_VARIABLES(ZYN_DECLARE_DIM_GETTER)
  ZYN_SETTABLE_DIM_VARIABLES(ZYN_DECLARE_DIM_SETTER)

  // Graphics

  /// A new block of lines, arcs, fills and texts that together look like the dimension. It is in no drawing, and lasts
  /// as long as the dimension.
  ZynDbObjectId dimBlockId() const;
  /// Shows copies of the block's entities in place of the dimension, until it is recomputed. They are not saved.
  Plenk::ErrorStatus setDimBlockId(const ZynDbObjectId& block);
  Plenk::ErrorStatus recomputeDimBlock(bool = true);

  // Not supported. The getters answer a constant, and the setters `kNotImplemented`.

  virtual bool castShadows() const { return constant(false); }
  virtual void setCastShadows(bool) { unsupported(); }
  virtual bool receiveShadows() const { return constant(false); }
  virtual void setReceiveShadows(bool) { unsupported(); }

  ZynDbMText::AttachmentPoint textAttachment() const;
  Plenk::ErrorStatus setTextAttachment(ZynDbMText::AttachmentPoint) { return unsupported(); }
  ZynDb::LineSpacingStyle textLineSpacingStyle() const { return constant(ZynDb::kLineSpacingMinimum); }
  Plenk::ErrorStatus setTextLineSpacingStyle(ZynDb::LineSpacingStyle) { return unsupported(); }
  double textLineSpacingFactor() const { return constant(0.0); }
  Plenk::ErrorStatus setTextLineSpacingFactor(double) { return unsupported(); }
  bool isHorizontalRefTextRotation() const { return constant(false); }
  Plenk::ErrorStatus setHorizontalRefTextRotation(bool) { return unsupported(); }
  double horizontalRotation() const { return constant(0.0); }
  Plenk::ErrorStatus setHorizontalRotation(double) { return unsupported(); }
  Plenk::ErrorStatus removeTextField() { return unsupported(); }
  /// These three need no open state.
  Plenk::ErrorStatus fieldToMText(ZynDbMText*) { return notImplemented(); }
  Plenk::ErrorStatus fieldFromMText(ZynDbMText*) { return notImplemented(); }
  Plenk::ErrorStatus generateLayout() { return notImplemented(); }

  double elevation() const { return constant(0.0); }
  Plenk::ErrorStatus setElevation(double) { return unsupported(); }
  ZynGeVector3d normal() const { return constant(ZynGeVector3d()); }
  Plenk::ErrorStatus setNormal(const ZynGeVector3d&) { return unsupported(); }
  ZynGePoint3d dimBlockPosition() const { return constant(ZynGePoint3d()); }
  Plenk::ErrorStatus setDimBlockPosition(const ZynGePoint3d&) { return unsupported(); }
  ZynGeMatrix3d blockTransform() const { return constant(ZynGeMatrix3d()); }

  ZynDbObjectId dimLineLinetype() const { return constant(ZynDbObjectId()); }
  Plenk::ErrorStatus setDimLineLinetype(ZynDbObjectId) { return unsupported(); }
  ZynDbObjectId dimExt1Linetype() const { return constant(ZynDbObjectId()); }
  Plenk::ErrorStatus setDimExt1Linetype(ZynDbObjectId) { return unsupported(); }
  ZynDbObjectId dimExt2Linetype() const { return constant(ZynDbObjectId()); }
  Plenk::ErrorStatus setDimExt2Linetype(ZynDbObjectId) { return unsupported(); }
  bool getArrowFirstIsFlipped() const { return constant(false); }
  Plenk::ErrorStatus setArrowFirstIsFlipped(bool) { return unsupported(); }
  bool getArrowSecondIsFlipped() const { return constant(false); }
  Plenk::ErrorStatus setArrowSecondIsFlipped(bool) { return unsupported(); }
  int dimfit() const { return constant(0); }
  Plenk::ErrorStatus setDimfit(int) { return unsupported(); }
  int dimunit() const { return constant(0); }
  Plenk::ErrorStatus setDimunit(int) { return unsupported(); }
  bool isDynamicDimension() const { return constant(false); }
  Plenk::ErrorStatus setDynamicDimension(bool) { return unsupported(); }

  bool inspection() const { return constant(false); }
  /// This one answers `kNotSupported`.
  Plenk::ErrorStatus setInspection(bool);
  int inspectionFrame() const { return constant(0); }
  Plenk::ErrorStatus setInspectionFrame(int) { return unsupported(); }
  const wchar_t* inspectionLabel() const { return constant(nullptr); }
  Plenk::ErrorStatus setInspectionLabel(const wchar_t*) { return unsupported(); }
  const wchar_t* inspectionRate() const { return constant(nullptr); }
  Plenk::ErrorStatus setInspectionRate(const wchar_t*) { return unsupported(); }

 protected:
  /// Unbound, whatever it is given: the derived class binds.
  explicit ZynDbDimension(IKwZynObject* = nullptr) {}

  /// What is not supported makes its open-state check all the same.
  template <class T>
  T constant(T answer) const {
    assertReadEnabled();
    return answer;
  }
  Plenk::ErrorStatus unsupported();

 private:
  Plenk::ErrorStatus notImplemented() const;
};
