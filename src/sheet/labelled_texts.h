#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <platform/interfaces/attributes.h>
#include <platform/interfaces/entity.h>
#include <platform/interfaces/tables.h>
#include <platform/interfaces/text.h>
#include <zyndb/object_id.h>

#include "src/sheet/point_grid.h"
#include "src/sheet/references.h"
#include "src/sheet/sheet_box.h"

struct BlockPath;

/// Where a text that a template took down stands in the sheet: the text, and the references through which the walk of
/// the sheet's block reaches it, the innermost first. Ids, since the sheet may change before it is looked at again.
struct TextOrigin {
  ZynDbObjectId text;
  std::vector<ZynDbObjectId> way;
};

/// Where the texts that a text-cell template took down came from, in the template's order.
struct TakenTexts {
  std::vector<TextOrigin> origins;
};

// A template knows what a cell says but not which entity says it, so that entity is found again by its contents.

/// The visible texts and the attributes of a block, at any depth of references, by what they say: in any case of
/// letters, and with any white space around it. The empty label finds none. Of equally near texts, the first in the
/// walk counts. The block is walked once; while its texts change only through this object, each answer is the one
/// that a new walk would give, so that a series of changes takes a time near the size of the block.
///
/// A text is found at a *place*, one for each way in which the walk reaches it: a text of a block that is referenced
/// twice has two.
class LabelledTexts {
 public:
  using Place = std::size_t;

  /// Their centres are sorted into squares of the side, best the size of a cell.
  LabelledTexts(const Ref<IKwDbBlockTableRecord>& block, double side);

  /// Where the texts that say something stand, in the order in which a template takes them down.
  TakenTexts taken() const;
  /// Marks the places at which the texts that a template took down are found now, and answers them in the same
  /// order: none for one that is no longer there.
  std::vector<std::optional<Place>> markTaken(const TakenTexts& taken);

  /// The places of the texts that say the label.
  const std::set<Place>& findTextsByContent(std::wstring_view label);
  /// Of those, the one whose centre is nearest to the point.
  std::optional<Place> nearestByContent(std::wstring_view label, const ZynGePoint3d& point);
  /// The text of that label that is nearest to the point, if there is one: without `newText` it gets the value, as
  /// `setText` gives it, and with it, it gives `newText` its alignment, background fill, layout setting and style.
  /// Answers its place.
  std::optional<Place> setTextNearPoint(IKwDbText* newText, std::wstring_view label, std::wstring_view value,
                                        const ZynGePoint3d& point, const SheetBox* cell = nullptr);

  /// In the coordinates of the block.
  ZynGePoint3d centerOf(Place place);
  /// Folded and trimmed.
  const std::wstring& labelOf(Place place) const { return found_[place].label; }
  /// Whether the text shows at that place only, in the whole drawing: no other place of the walk shows it, and each
  /// block on the way to it has that one reference, in any block or sheet.
  bool isShownOnce(Place place);
  /// Where the text of the place stands now: at the place itself, or, where a reference on the way to it has been
  /// taken apart, at the copy of it that took its place; none where the pieces hold no such copy.
  std::optional<Place> current(Place place) const;
  /// The text at the place gets the value. When its centre lay in the cell that is given, and the value would take it
  /// out, as one longer than the cell may, the text moves so that its centre stays where it was: a cell's text is
  /// found by its centre.
  void setText(Place place, std::wstring_view value, const SheetBox* cell = nullptr);
  /// A copy, at the same place in the sheet, of a text that shows in several places, which is the block's own: the
  /// references through which the walk reaches it are taken apart into the block, from the outermost on, as far as
  /// the text is still shown elsewhere. None when taking them apart gives no such text, as when it has to be drawn as
  /// strokes.
  std::optional<Place> ownCopyOf(Place place);
  /// A text that has just been added to the block itself, after everything else in it.
  void add(const Ref<IKwDbText>& text);
  /// The first place, in the walk, of a text whose centre lies strictly inside the cell and that no template took down:
  /// one that has come since.
  std::optional<Place> firstComeSinceIn(const SheetBox& cell);

 private:
  struct Found {
    Ref<IKwDbText> text;
    /// Null for a plain text.
    Ref<IKwDbAttribute> attribute;
    /// The references through which the walk came, the innermost first.
    std::vector<Reference> way;
    /// Under which it is filed, the folded and trimmed contents; empty for one that says nothing.
    std::wstring label;
    /// In the coordinates of the block, and in those of the text; worked out when they are first needed.
    std::optional<SheetBox> box;
    ZynGePoint3d ownCenter;
    /// Whether a template took it down.
    bool isTaken = false;
    /// Whether it has gone with a reference that has been taken apart.
    bool isGone = false;
    /// Then, the copy of it that the pieces of that reference hold, if any.
    std::optional<Place> movedTo;
  };
  /// Those that say one thing, by their places in the walk.
  struct Saying {
    std::set<Place> places;
    /// Made when first asked for.
    std::optional<PointGrid> centers;
  };

  void walk(const BlockPath& path, const std::vector<Reference>& way);
  void visit(const BlockPath& path, const Ref<IKwDbEntity>& entity, const std::vector<Reference>& way);
  /// `through` is the reference of the block itself by which the walk came, if any.
  void take(Found found, const IUnknown* through);
  void file(Place place);
  void unfile(Place place);
  void refile(Place place);
  void refileAll(const Ref<IKwDbText>& text);
  /// Takes the outermost reference of the way to the place apart into the block, and answers the copy of the text.
  std::optional<Place> takeApart(Place place);
  /// Of the live references of each block in the drawing, by the block; counted when first needed.
  std::unordered_map<const IUnknown*, std::size_t>& referenceCounts();

  Ref<IKwDbBlockTableRecord> block_;
  double side_;
  /// In the order of the walk.
  std::vector<Found> found_;
  std::unordered_map<std::wstring, Saying> byLabel_;
  /// Where the walk finds each text: in more than one place when its block is referenced more than once.
  std::unordered_map<const IUnknown*, std::vector<Place>> placesOf_;
  /// The places reached through each reference of the block itself, its attributes included.
  std::unordered_map<const IUnknown*, std::vector<Place>> throughReference_;
  std::optional<std::unordered_map<const IUnknown*, std::size_t>> referenceCounts_;
  /// Of texts that no template took down; made when first asked for.
  std::optional<PointGrid> comeSince_;
};
