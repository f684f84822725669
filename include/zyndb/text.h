#pragma once

#include <zyndb/entity.h>

// The contents of every kind of text may hold these codes:
//
//   %c %p %d    the signs ⌀, ± and °
//   ^/          a line break, as is a line feed
//   \Q30;       the obliquing angle from here on, in degrees
//   \W0.7;      the Western width factor from here on
//   \W^0.7;     the East Asian width factor from here on
//
// Where several codes of one kind stand together, the first counts. The caller frees every string that a text hands out
// with `SysFreeString`. A text without a style takes its drawing's current one when it is added.

/// A line of text. A new one stands on its position with its bottom left corner.
class ZYN_API ZynDbText : public ZynDbEntity {
 public:
  ZYN_DECLARE_CLASS(ZynDbText)

  explicit ZynDbText(IKwZynObject* implementation = nullptr);
  ZynDbText(const ZynGePoint3d& position, const wchar_t* text, ZynDbObjectId style = {}, double height = 3.5,
            double rotation = 0);

  ZynGePoint3d position() const;
  Plenk::ErrorStatus setPosition(const ZynGePoint3d& position);
  /// With its codes.
  wchar_t* textString() const;
  Plenk::ErrorStatus setTextString(const wchar_t* text);
  double rotation() const;
  Plenk::ErrorStatus setRotation(double angle);
  /// Of a capital.
  double height() const;
  Plenk::ErrorStatus setHeight(double height);

  ZynDbObjectId textStyle() const;
  /// The null id stands for the working drawing's current style. `kNotApplicable`, and no change, for an id that is no
  /// text style's.
  Plenk::ErrorStatus setTextStyle(ZynDbObjectId style);

  /// The bottom is the baseline. Unless both modes are named values, the text is aligned at its bottom right.
  Plenk::ErrorStatus setTxtMode(ZynDb::TextHorzMode horizontal, ZynDb::TextVertMode vertical);
  /// The position serves every alignment: these answer the origin and `kNotImplemented`.
  ZynGePoint3d alignmentPoint() const;
  Plenk::ErrorStatus setAlignmentPoint(const ZynGePoint3d& point);

  /// The two setters put codes in front of the contents, so `setTextString` undoes them. The getters do not read those
  /// codes: they answer the style's angle, and the smaller of its two width factors.
  double oblique() const;
  Plenk::ErrorStatus setOblique(double angle);
  double widthFactor() const;
  Plenk::ErrorStatus setWidthFactor(double factor);

 protected:
  explicit ZynDbText(Unbound) {}
};

/// A text whose lines are broken to a width. What it has in common with `ZynDbText` behaves as it does there.
class ZYN_API ZynDbMText : public ZynDbEntity {
 public:
  ZYN_DECLARE_CLASS(ZynDbMText)

  /// What `ZynDbDimension::textAttachment` answers. No text takes one.
  enum AttachmentPoint : int { kAttachmentUnbound = 5, kAttachmentOfDimension = 15 };

  explicit ZynDbMText(IKwZynObject* implementation = nullptr);

  ZynGePoint3d location() const;
  Plenk::ErrorStatus setLocation(const ZynGePoint3d& location);
  wchar_t* contents() const;
  /// Answers a `Plenk::ErrorStatus`.
  int setContents(const wchar_t* contents);
  /// The characters that the contents show, with a line feed for each line break in them.
  wchar_t* text() const;
  double rotation() const;
  Plenk::ErrorStatus setRotation(double angle);
  double textHeight() const;
  Plenk::ErrorStatus setTextHeight(double height);
  ZynDbObjectId textStyle() const;
  Plenk::ErrorStatus setTextStyle(ZynDbObjectId style);
  Plenk::ErrorStatus setTxtMode(ZynDb::TextHorzMode horizontal, ZynDb::TextVertMode vertical);

  /// Of the frame. Longer lines are broken, between words where possible; at zero none is. The height cuts nothing off.
  double width() const;
  Plenk::ErrorStatus setWidth(double width);
  double height() const;
  Plenk::ErrorStatus setHeight(double height);

  /// Any value but `kLineSpacingFixed` reads back as `kLineSpacingMinimum`.
  ZynDb::LineSpacingStyle lineSpacingStyle() const;
  Plenk::ErrorStatus setLineSpacingStyle(ZynDb::LineSpacingStyle style);
  /// At 1, the baselines are one and a half text heights apart.
  double lineSpacingFactor() const;
  Plenk::ErrorStatus setLineSpacingFactor(double factor);
  /// Whether the text hides what was drawn before it.
  bool backgroundFillOn() const;
  Plenk::ErrorStatus setBackgroundFill(bool on);

  /// Appends the corners of the rectangle that turns with the text: top left, top right, bottom right, bottom left.
  void getBoundingPoints(ZynArray<ZynGePoint3d>& points) const;

  /// Puts a `ZynDbText` for each line, or for each stretch of one lettering, into the block that the text stands in,
  /// and erases the text.
  virtual Plenk::ErrorStatus explodeToOwnerSpace();
};
