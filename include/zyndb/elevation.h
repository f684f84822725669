#pragma once

#include <cstdint>
#include <string>

#include <zyndb/color.h>
#include <zyndb/entity.h>

struct IKwAttribData;
struct IKwGrpDispData;

/// Prints the value with so many decimals. Writes at most `size` characters, of which the last is the terminator.
ZYN_API void Real2String(double value, unsigned long precision, char* buffer, unsigned int size);

/// Marks the height of a point: a triangle that stands on the point, and beside it the height above an origin, in
/// metres for a drawing in millimetres.
///
/// Nothing here checks the open state but `transformBy`, and a setter only stores its value. To see the effect, call
/// `CalculateValue`, `CalculatePt` and `updateData`, in that order.
///
/// Unlike every other class, the mark keeps its data in the wrapper. The drawing has the data of the wrapper that made
/// the mark, or that opening it gives, and keeps them when that wrapper goes; only the points' z is not kept. A copy of
/// the wrapper has data of its own, which become the mark's with its `updateData`.
class ZYN_API ZynDbDimElevation : public ZynDbEntity {
 public:
  ZYN_DECLARE_CLASS(ZynDbDimElevation)

  /// Where the mark opens, seen from its base point. Any other number is kept, and draws no new row.
  enum Direction : short { kAboveRight = 0, kAboveLeft = 1, kBelowLeft = 2, kBelowRight = 3 };

  enum Manner : short {
    kRowFromTriangle = 0,  ///< The side between the corners runs on into the row that carries the text.
    kRowOnStem = 1,        ///< The row starts at the end of an upright stem from the base point.
    kFilledTriangle = 2,   ///< The text stands beside the triangle, and there is no row.
  };

  /// On the implementation of an existing mark it starts with that mark's data.
  explicit ZynDbDimElevation(IKwZynObject* implementation = nullptr);
  ZynDbDimElevation(const ZynDbDimElevation& other) = default;
  ZynDbDimElevation& operator=(const ZynDbDimElevation& other);
  ~ZynDbDimElevation() override;

  /// The clone takes its data by `copyFrom`.
  ZynObject* clone() const override;
  /// Takes the data of another mark, and works the value and the points out anew. A null source changes nothing and
  /// answers `kOk`.
  Plenk::ErrorStatus copyFrom(const ZynObject* source) override;

  short GetDirection() const { return data_.Direction; }
  void SetDirection(short direction) { changing().Direction = direction; }
  short GetManner() const { return data_.Manner; }
  void SetManner(short manner) { changing().Manner = manner; }
  /// The marked point, and the apex of the triangle.
  ZynGePoint3d GetBasePt() const { return data_.BasePt; }
  void SetBasePt(ZynGePoint3d point) { changing().BasePt = point; }
  /// A point of height zero.
  ZynGePoint3d GetOriPt() const { return data_.OriPt; }
  void SetOriPt(ZynGePoint3d point) { changing().OriPt = point; }

  /// The length of the two sides that meet at the apex; 5 at first.
  double GetSymbolHeight() const { return data_.SymbolHeight; }
  void SetSymbolHeight(double height) { changing().SymbolHeight = height; }
  /// 3.5 at first.
  double GetTxtHeight() const { return data_.TxtHeight; }
  void SetTxtHeight(double height) { changing().TxtHeight = height; }
  /// Every length is multiplied by both scales.
  double GetScale() const { return data_.Scale; }
  void SetScale(double scale) { changing().Scale = scale; }
  /// It is kept as named data of the object, and a wrapper looks it up only once.
  double GetPaperScale() const;
  void SetPaperScale(double scale);

  /// Both colours are "by block" at first, which here means the mark's own colour.
  const ZynCmColor& GetSymbolColor() const { return data_.SymbolColor; }
  ZynCmColor& GetSymbolColor() { return changing().SymbolColor; }
  void SetSymbolColor(const ZynCmColor& color) { changing().SymbolColor.setColor(color.color()); }
  const ZynCmColor& GetTxtColor() const { return data_.TxtColor; }
  ZynCmColor& GetTxtColor() { return changing().TxtColor; }
  void SetTxtColor(const ZynCmColor& color) { changing().TxtColor.setColor(color.color()); }
  /// Null stands for the working drawing's current style. A style of another drawing is replaced by its namesake, or by
  /// a copy, when the mark enters a drawing and by `updateData`.
  ZynDbObjectId GetTxtStyle() const { return data_.TxtStyle; }
  void SetTxtStyle(ZynDbObjectId style) { changing().TxtStyle = style; }

  // The value text

  /// The caller frees the text with `delete[]`. Null when it is empty.
  wchar_t* GetValue() const;
  /// Does nothing while the text is overridden: to show a text of your own, set it first.
  void SetValue(const wchar_t* value);
  bool IsOverride() const { return data_.Override; }
  void SetOverride(bool overridden) { changing().Override = overridden; }
  /// The decimals of the value; 3 at first. Any number is kept, and shown as the nearest from 0 to 9.
  short GetPrec() const { return data_.Prec; }
  void SetPrec(short precision) { changing().Prec = precision; }
  /// Unless the text is overridden, makes it the base point's y above the origin's, over 1000 and rounded half away
  /// from zero. A height that is zero, or rounds up to it, gets "%p" in front, which shows as ±.
  void CalculateValue();

  // Geometry and graphics

  /// The next three, in their order.
  void CalculatePt();
  /// The corners of the triangle.
  void CalculateAngPt();
  /// The bend of the stem, and the end of a row that is as long as the text is wide.
  void CalculateEndPt();
  void CalculateTxtPt();

  /// Builds the graphics from the points as they stand. `kNotAvailable` without a host, as for `ClearDispData`.
  Plenk::ErrorStatus updateData() override;
  Plenk::ErrorStatus ClearDispData();
  /// Each adds one piece in the symbol colour. `attributes` may be null.
  void AddLnDisp(const ZynGePoint3d& from, const ZynGePoint3d& to, IKwAttribData* attributes, IKwGrpDispData* display);
  void AddSolidDisp(const ZynGePoint3d& p1, const ZynGePoint3d& p2, const ZynGePoint3d& p3, IKwAttribData* attributes,
                    IKwGrpDispData* display);

  // Editing

  using ZynDbEntity::getGripPoints;
  /// Appends the base point, the two corners and, unless the triangle is filled, the end of the row.
  Plenk::ErrorStatus getGripPoints(ZynArray<ZynGePoint3d>& points, ZynArray<int>&, ZynArray<int>&) const override;
  using ZynDbEntity::moveGripPointsAt;
  /// Takes the first of the grips to `position`, which is a place and not an offset, and redraws. The end of the row
  /// turns the mark; the other grips move it.
  Plenk::ErrorStatus moveGripPointsAt(const ZynArray<int>& indices, const ZynGeVector3d& position) override;
  /// The origin stays, so the value follows.
  void MoveTranslation(const ZynGeVector3d& offset);
  /// Opens the mark into the quadrant in which the drag points.
  void RoteTranslation(const ZynGeVector3d& drag);
  /// Moves the base point and multiplies the scale. The mark stays upright, and keeps its origin and its value text.
  Plenk::ErrorStatus transformBy(const ZynGeMatrix3d& matrix) override;

  // Filing

  /// The record holds the scale from version 16 of the stream on, and at most 524,287 UTF-16 units of the text.
  /// `kSaveFailed` when the stream fails.
  Plenk::ErrorStatus saveData(ZynDbDatabase*, IStream* stream) override;
  /// `kInvalidInput`, and no change, when the stream fails or the record is short or malformed. The text style stays
  /// when the database lacks the one that the record names. Nothing is worked out or redrawn.
  Plenk::ErrorStatus loadData(ZynDbDatabase* database, IStream* stream) override;
  /// A point's x and y, as they stand in the record. They fail as `saveData` and `loadData` do.
  static Plenk::ErrorStatus WritePoint(IStream* stream, const ZynGePoint3d& point);
  static Plenk::ErrorStatus ReadPoint(IStream* stream, ZynGePoint3d& point);
  /// Finds the text style in the database that the mark has been copied into. `handleMap` is the address of a
  /// `std::map<std::int32_t, std::int32_t>` from old handles to new ones; a style that is not in it becomes the
  /// database's current one. `kReferenceMissing` while the mark has no style.
  Plenk::ErrorStatus updateRelation(ZynDbDatabase* database, unsigned long handleMap) override;

 protected:
  /// That of a clone, which alone takes the data that the wrapper keeps.
  Ref<IKwZynObject> snapshotCopy() const override { return implementationOfClone(); }

 private:
  struct Data {
    Data();

    /// Hands the fields to a reader or a writer of the stream record, in its order.
    template <class Filer>
    bool file(Filer& filer, std::int32_t streamVersion);

    short Direction = kAboveRight;
    short Manner = kRowFromTriangle;
    double TxtHeight = 3.5;
    ZynCmColor TxtColor;
    double SymbolHeight = 5;
    ZynCmColor SymbolColor;
    std::wstring Value;
    short Prec = 3;
    double Scale = 1;
    mutable double PaperScale = 1;
    /// Whether `PaperScale` has been read from the object's named data, or written to it.
    mutable bool PaperScaleKnown = false;
    ZynGePoint3d OriPt;   // of height zero
    ZynGePoint3d BasePt;  // the marked point, at the apex
    ZynGePoint3d AngPt1;  // the two other corners of the triangle
    ZynGePoint3d AngPt2;
    ZynGePoint3d EndPt;   // the far end of the row under the text
    ZynGePoint3d BendPt;  // where the stem turns into the row
    ZynGePoint3d TxtPt;   // where the value text stands
    std::int32_t RecordVersion = 1;
    ZynDbObjectId TxtStyle;
    bool Override = false;
  };

  /// Every change goes through here, so that the host can keep what a transaction would have to put back.
  Data& changing();
  double scaled(double length) const { return GetPaperScale() * data_.Scale * length; }
  double rowLength() const;
  void addText(IKwAttribData* attributes, IKwGrpDispData* display) const;

  Data data_;
};
