#pragma once

#include <memory>

#include <zyndb/attribute_info.h>
#include <zyndb/block_table.h>
#include <zyndb/table_info.h>

class SheetSource;
struct TakenTexts;
class ZynDbAttributeDefinition;
struct IKwDbPaperTableRecord;
struct IKwPaperInfo;
struct IKwSheetTemplate;

namespace Plenk {

/// Where a sheet record finds the paper, the scale and the values of frame, title block and parts list.
enum Template_For_PaperInfo : int {
  /// In what the sheet itself stores. Only here can paper and scale be set.
  kPaperInfoObject = 6200,
  /// In the attributes of block references, whose blocks a template names.
  kBlockTemplate = 6210,
  /// In plain texts, which lie in cells that a template describes. Any other number is treated alike.
  kTextCellTemplate = 6220,
};

enum Paper_Direction : int {
  kPaperLandscape = 6100,
  kPaperPortrait = 6110,
};

enum PaperSizeDescription : int {
  kPaperSizeA0 = 6000,
  kPaperSizeA1 = 6010,
  kPaperSizeA2 = 6020,
  kPaperSizeA3 = 6030,
  kPaperSizeA4 = 6040,
  kPaperSizeCustom = 6050,
};

}  // namespace Plenk

/// One sheet of a drawing: its paper and scale, and the frame, title block and parameter tables on it. Entities that
/// are appended to it, and those that its iterator walks, are its block's.
///
/// The paper lies centred on the origin and is measured in millimetres. The scale is drawing units per millimetre, so
/// that 2 reads "1:2". The operations that this class adds need no open state, and one without a result does nothing,
/// and leaves its outputs alone, when the sheet lacks what it needs. A sheet whose drawing has ended or has been read
/// over takes no change: those that would change it answer `kNotAvailable`, or do nothing when they have no result.
class ZYN_API ZynDbPaperTableRecord : public ZynDbBlockTableRecord {
 public:
  ZYN_DECLARE_CLASS(ZynDbPaperTableRecord)
  using Interface = IKwDbPaperTableRecord;

  /// A new sheet is named "Tmp", and is A3 landscape at 1:1.
  explicit ZynDbPaperTableRecord(IKwZynObject* implementation = nullptr);
  /// A copy shares the template.
  ZynDbPaperTableRecord(const ZynDbPaperTableRecord& other);
  ZynDbPaperTableRecord& operator=(const ZynDbPaperTableRecord& other);
  ~ZynDbPaperTableRecord() override;

  Plenk::ErrorStatus getName(wchar_t*& name) const override;
  Plenk::ErrorStatus setName(const wchar_t* name) override;

  /// Chooses the source of this wrapper; the drawing does not store it. A file that does not exist chooses
  /// `kPaperInfoObject`, and a malformed one gives an empty template. The format is in docs/sheet-templates.md.
  ///
  /// The sheet is measured, and for `kTextCellTemplate` its texts are taken down, now and not again: call this anew
  /// after a write, before the cells are read or written once more. A sheet whose nested blocks repeat more than ten
  /// million entities and attributes, as no reference that repeats more is drawn, has no texts taken down: its title
  /// block and parts list read as empty objects, and their writers answer `kNotApplicable`, as they do when the sheet
  /// has come to repeat that much since.
  void setTemplateFile(const wchar_t* path, Plenk::Template_For_PaperInfo source);

  // The paper. With a template it is the box around what the sheet draws, and the setters do nothing.

  void getPaperSize(double& width, double& height);
  /// With a template, a square is portrait.
  void getPaperDirection(Plenk::Paper_Direction& direction);
  void setPaperDirection(Plenk::Paper_Direction direction);
  /// 0 with a template.
  void getPaperLongerQuot(long& quotient);
  void setPaperLongerQuot(long quotient);
  /// With a template, a standard size is a landscape one, to within a millimetre.
  void getPaperSizeDescription(Plenk::PaperSizeDescription& size);
  /// `kPaperSizeCustom` changes nothing.
  void setPaperSizeDescription(Plenk::PaperSizeDescription size);

  // The scale. With a template the setters do nothing.

  /// 1 with a block template.
  void getPaperScale(double& scale);
  /// Rescales frame, title block, parts list, parameter tables, annotations and the view, and writes the ratio into the
  /// title block's first attribute whose tag ends in "scale" or "比例". Ignores the scale that the sheet has, and
  /// anything but a positive, finite number.
  void setPaperScale(double scale);
  /// Whether dimensions, symbols and texts keep their printed size when the scale changes. 1 with a template.
  void getIsUpdateDimAndTxtByScale(int& on);
  /// Only 1 is on.
  void setIsUpdateDimAndTxtByScale(int on);

  // Values. A reader always hands out a new object, which may be empty, for `ReleaseAttCollInfoObject`. A writer takes
  // an object that the matching reader made and in which a value has been set, and else answers `kInvalidInput`.

  /// A frame has no values with a text-cell template.
  void getFrameInfo(ZynAttCollInfoObject** info);
  void getTitleInfo(ZynAttCollInfoObject** info);
  /// `kNoAttributes` when there is no such reference or it has no attributes, and `kEmptyBlockName` when a block
  /// template names no block.
  ///
  /// A text cell's value goes to the cell's own text, the one that the template read from it, and to no other, so
  /// that every other cell reads as it did; a change of letter case alone is not written, and an empty cell gets a new
  /// text at its centre. Where the cell's text is one of a block that shows in other places too, in this sheet or in
  /// any other block or sheet of the drawing, the block reference that shows it there is first taken apart into the
  /// sheet, and so is each within it that shows the text, so that the cell has a text of its own in its place; a
  /// block's text is changed in place only where that block, and each that holds a reference of it on the way, has no
  /// other reference in the drawing. The texts of other cells that the reference showed go to their copies among the
  /// pieces, which come after all else in the sheet: where the cell also holds a text that came after that reference,
  /// the cell shows that one once the template is loaded again. A value too long for its cell moves its text so that
  /// the text's centre stays where it was: a cell's text is the one whose centre lies in it.
  Plenk::ErrorStatus setFrameInfo(const ZynAttCollInfoObject* info);
  Plenk::ErrorStatus setTitleInfo(const ZynAttCollInfoObject* info);

  /// -1 without a sheet. The next two take an index to be out of range unless it is below this function's last answer.
  int getParaTableCount();
  void getParaTableInfoAt(int index, ZynAttCollInfoObject** info);
  /// Writes a table of the block that the object was read from: the one at the index if it is one, and else the first.
  /// `kNullArgument` when there is none.
  Plenk::ErrorStatus setParaTableInfoAt(int index, const ZynAttCollInfoObject* info);

  /// Leaves alone an object that no reader made.
  static void ReleaseAttCollInfoObject(ZynAttCollInfoObject* info);

  // The attribute definitions of the sheet's own title block, whatever the source. Tag, prompt and lock flag are moved.

  /// From the first definition that has the tag, in any case of letters.
  void getTitleAttributeDefineByName(const wchar_t* tag, ZynDbAttributeDefinition* definition);
  /// To every definition that has the tag, and to the title block's attributes that have it.
  void setTitleAttributeDefineByName(const wchar_t* tag, ZynDbAttributeDefinition& definition);

  // The parts list is the sheet's data table. While that is empty and a template is chosen, it is the row blocks or the
  // text cells that the template describes.

  /// Always hands out a new object, which may be empty, for `ReleaseTableInfoObject`.
  void getBomInfo(ZynTableInfoObject** info);
  /// In a data table, the rows that the object has deleted go, those that it has added are appended, and the others
  /// keep their index numbers and take their cells. Then the balloons are renumbered. The object may be changed further
  /// and written again; a row of it that has left the table meanwhile comes back at the end.
  ///
  /// With a template a change of letter case alone is not written. The rows after a deleted one move down into its
  /// place, and the places above the last row are emptied. Text cells are written as the title block's are.
  ///
  /// `kInvalidInput` for an object that no reader made, that is unchanged or has no rows, or that has added rows for a
  /// template. `kNoSheetData` when there is nowhere to write, and `kEmptyBlockName` when a template names no row block.
  Plenk::ErrorStatus setBomInfo(const ZynTableInfoObject* info);
  /// Leaves alone an object that no reader made.
  static void ReleaseTableInfoObject(ZynTableInfoObject* info);

  /// Adds a balloon, at the sheet's scale and on the current layer, for the first row of the data table whose part
  /// number is exactly the text. It stays with that row when the number changes. `kInvalidInput` when there is no such
  /// row.
  Plenk::ErrorStatus genPartNoByCurrentStyle(const wchar_t* indexText, const ZynGePoint3d& leaderPoint,
                                             const ZynGePoint3d& position);

  // Parts from the current sheet of another drawing, fitted to this sheet's scale. A file that is missing, damaged or
  // unsuitable answers `kInvalidInput` and leaves the sheet as it was; `kNoSheetData` until the sheet is in a drawing.

  /// Each erases the sheet's own, and carries its values over to the attributes that have exactly the same tags. A
  /// frame has to be drawn for this sheet's size and direction. The parts list moves onto the title block. The block
  /// comes in under its own name, also when another sheet's has the same.
  Plenk::ErrorStatus setFrameByFile(const wchar_t* path);
  /// A title block shows the sheet's ratio, as after `setPaperScale`, unless it takes one over.
  Plenk::ErrorStatus setTitleByFile(const wchar_t* path);
  /// Adds the first parameter table of a file whose name ends in ".qbt"; `kNotApplicable` when it has none. Its block
  /// gets a name that no block has in any case of letters: "*PARATABLE" and the first number above all those that
  /// blocks' names carry after these very letters, however large they are.
  Plenk::ErrorStatus setParaTableByFile(const ZynGePoint3d& position, const wchar_t* path);

 private:
  Ref<IKwDbPaperTableRecord> getCurrentPaper() const;
  Ref<IKwPaperInfo> getCurrentPaperInfo() const;
  void getTemplateFileInfo(const wchar_t* path);
  std::unique_ptr<SheetSource> source() const;
  std::unique_ptr<SheetSource> partsListSource() const;

  Plenk::Template_For_PaperInfo sourceMode_ = Plenk::kPaperInfoObject;
  int parameterTableCount_ = 0;
  /// The scale last read or written, at which a template's cells are laid out.
  double scale_ = 0;
  /// Whether the sheet's texts were taken down for a text-cell template, and where they stand in it.
  bool hasTexts_ = true;
  std::shared_ptr<const TakenTexts> takenTexts_;
  Ref<IKwSheetTemplate> template_;
};
