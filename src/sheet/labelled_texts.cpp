/*
 * Indexes the texts that a block shows, through references of any depth, by label and by position,
 * and keeps that index in step with its own changes. The walk gives each text a number, its place
 * in found_, and the maps and grids refer to it by that number, so an entry is marked as gone and
 * not removed. Rewriting a text files it anew at each live place that shows it. A text that must
 * differ from its other showings is first given a copy of its own by taking references apart.
 */
#include "src/sheet/labelled_texts.h"

#include <algorithm>
#include <utility>

#include <platform/interfaces/text_style.h>
#include <platform/text/compare.h>

#include "src/core/host.h"
#include "src/core/host_objects.h"
#include "src/core/host_values.h"
#include "src/entities/graphics.h"
#include "src/sheet/block_path.h"
#include "src/sheet/folded_text.h"
#include "src/sheet/sheet_objects.h"

namespace {

void copySettings(const Ref<IKwDbText>& from, IKwDbText& to) {
  to.setAlignment(fetchValue(from, &IKwDbText::getAlignment));
  to.setBackgroundFill(fetchValue(from, &IKwDbText::getBackgroundFill));
  to.setLayoutSetting(fetchValue(from, &IKwDbText::getLayoutSetting));
  to.setTextStyle(fetch(from, &IKwDbText::getStyleObject).get());
}

// In COM, asking an object for IUnknown gives the same pointer whichever interface one starts
// from, so these pointers can be compared. The pointer holds no reference: it is a key only as
// long as something else keeps the object alive.
const IUnknown* identityOf(const auto& object) { return query<IUnknown>(object).get(); }

// The order of the identities counts, as it does when the vectors are compared. For two identities
// of which the first hashes to 5, the first step gives 2 * 1000003 ^ 5 = 2000003, and the second
// is mixed into that.
struct IdentitiesHash {
  std::size_t operator()(const std::vector<const IUnknown*>& identities) const {
    std::size_t hash = identities.size();
    for (const IUnknown* each : identities) hash = hash * 1000003 ^ std::hash<const IUnknown*>{}(each);
    return hash;
  }
};

}  // namespace

LabelledTexts::LabelledTexts(const Ref<IKwDbBlockTableRecord>& block, double side) : block_(block), side_(side) {
  walk({block}, {});
}

void LabelledTexts::walk(const BlockPath& path, const std::vector<Reference>& way) {
  for (const auto& entity : liveItems<IKwDbEntity>(path.block)) visit(path, entity, way);
}

void LabelledTexts::visit(const BlockPath& path, const Ref<IKwDbEntity>& entity, const std::vector<Reference>& way) {
  if (!path.shows(entity)) return;
  // The last reference of the way is the outermost, the one that lies in the block itself. If the
  // block references A, and A's block references B, a text in B's block has the way {B, A} and is
  // filed under A.
  const IUnknown* through = way.empty() ? nullptr : identityOf(way.back());
  if (const auto text = query<IKwDbText>(entity)) {
    take({.text = text, .way = way}, through);
  } else if (const Reference reference = query<IKwDbBlockReference>(entity)) {
    if (const auto inner = path.into(reference)) {
      std::vector<Reference> deeper{reference};
      deeper.insert(deeper.end(), way.begin(), way.end());
      walk(*inner, deeper);
    }
    // An attribute belongs to the reference and not to its block, so the reference is left out of
    // its way. It still goes when that reference is taken apart, so at the top level it is filed
    // under the reference itself.
    for (const auto& attribute : attributesOf(reference)) {
      take({.text = query<IKwDbText>(attribute), .attribute = attribute, .way = way},
           through ? through : identityOf(reference));
    }
  }
}

void LabelledTexts::take(Found found, const IUnknown* through) {
  if (!found.text) return;
  const Place place = found_.size();
  // The place is the index that the entry is about to get. The entry must be in found_ before it
  // is filed, because file and centerOf look it up there.
  placesOf_[identityOf(found.text)].push_back(place);
  if (through) throughReference_[through].push_back(place);
  found_.push_back(std::move(found));
  file(place);
  if (comeSince_) comeSince_->add({place, centerOf(place)});
}

void LabelledTexts::file(Place place) {
  Found& found = found_[place];
  const std::wstring contents =
      found.attribute ? valueOf(found.attribute) : fetchText(found.text, &IKwDbText::getContents).str();
  found.label = folded(zyn::trimmed(contents));
  if (found.label.empty()) return;
  Saying& saying = byLabel_[found.label];
  saying.places.insert(place);
  if (saying.centers) saying.centers->add({place, centerOf(place)});
}

// Must run before the label or the box is replaced. A point went into a grid with the centre that
// centerOf had stored, and the same stored centre is needed to take it out, even when the text has
// changed since.
void LabelledTexts::unfile(Place place) {
  const Found& found = found_[place];
  if (!found.label.empty()) {
    Saying& saying = byLabel_[found.label];
    saying.places.erase(place);
    if (saying.centers) saying.centers->remove({place, centerOf(place)});
  }
  if (comeSince_ && !found.isTaken) comeSince_->remove({place, centerOf(place)});
}

void LabelledTexts::refile(Place place) {
  unfile(place);
  found_[place].box.reset();
  file(place);
  if (comeSince_ && !found_[place].isTaken) comeSince_->add({place, centerOf(place)});
}

void LabelledTexts::refileAll(const Ref<IKwDbText>& text) {
  // Wherever the walk finds that text, it now says what it says, and its box may have changed.
  for (const Place each : placesOf_[identityOf(text)]) {
    if (!found_[each].isGone) refile(each);
  }
}

TakenTexts LabelledTexts::taken() const {
  TakenTexts taken;
  for (const Found& found : found_) {
    if (found.label.empty()) continue;
    TextOrigin& origin = taken.origins.emplace_back(TextOrigin{idOf(found.text), {}});
    for (const Reference& reference : found.way) origin.way.push_back(idOf(reference));
  }
  return taken;
}

std::vector<std::optional<LabelledTexts::Place>> LabelledTexts::markTaken(const TakenTexts& taken) {
  // Each place by the text and the references of its way, so that a text shown in many places costs no more than many
  // texts.
  std::unordered_map<std::vector<const IUnknown*>, Place, IdentitiesHash> byWay;
  byWay.reserve(found_.size());
  for (Place place = 0; place < found_.size(); ++place) {
    if (found_[place].isGone) continue;
    std::vector<const IUnknown*> key{identityOf(found_[place].text)};
    for (const Reference& reference : found_[place].way) key.push_back(identityOf(reference));
    // Should two places have the same key, the first in the walk is kept. A text T reached through
    // B in A has the key {T, B, A}, and through B in C the key {T, B, C}, so the two showings stay
    // apart.
    byWay.try_emplace(std::move(key), place);
  }
  std::vector<std::optional<Place>> places;
  places.reserve(taken.origins.size());
  for (const TextOrigin& origin : taken.origins) {
    std::vector<const IUnknown*> key{identityOf(coreOf(origin.text))};
    for (const ZynDbObjectId id : origin.way) key.push_back(identityOf(coreOf(id)));
    const auto known = byWay.find(key);
    std::optional<Place> at;
    if (known != byWay.end()) at = known->second;
    if (at) found_[*at].isTaken = true;
    places.push_back(at);
  }
  // The grid was made from the old marks; the next call of firstComeSinceIn makes it anew.
  comeSince_.reset();
  return places;
}

ZynGePoint3d LabelledTexts::centerOf(Place place) {
  Found& found = found_[place];
  if (!found.box) {
    const auto box = fetch(found.text, &IKwDbText::getBoundingBox);
    found.ownCenter = SheetBox::of(box).center();
    // Each reference carries the box one level outwards, so the order of the way, innermost first,
    // matters. The text's own centre is taken before that, while the box is still in the text's
    // coordinates.
    for (const Reference& reference : found.way) ::place(box, reference);
    found.box = SheetBox::of(box);
  }
  return found.box->center();
}

bool LabelledTexts::isShownOnce(Place place) {
  const auto& places = placesOf_.at(identityOf(found_[place].text));
  if (std::ranges::count_if(places, [&](Place each) { return !found_[each].isGone; }) != 1) return false;
  // A block referenced elsewhere too, as on another sheet or in a block that this sheet does not show, shows its texts
  // there as well.
  return std::ranges::all_of(found_[place].way, [&](const Reference& reference) {
    return referenceCounts()[identityOf(blockOf(reference))] == 1;
  });
}

std::optional<LabelledTexts::Place> LabelledTexts::current(Place place) const {
  // The chain ends, since a copy is added after the text that it replaces and so has a higher
  // number.
  std::optional<Place> now = place;
  while (now && found_[*now].isGone) now = found_[*now].movedTo;
  return now;
}

std::unordered_map<const IUnknown*, std::size_t>& LabelledTexts::referenceCounts() {
  if (referenceCounts_) return *referenceCounts_;
  referenceCounts_.emplace();
  const auto drawing = fetch(query<IKwDbObject>(block_), &IKwDbObject::getDatabase);
  std::vector<Ref<IKwDbBlockTableRecord>> blocks;
  for (const auto& block : liveItems<IKwDbBlockTableRecord>(fetch(drawing, &IKwDatabase::blockTable))) {
    blocks.push_back(block);
  }
  for (const auto& sheet : liveItems<IKwDbPaperTableRecord>(fetch(drawing, &IKwDatabase::sheetTable))) {
    blocks.push_back(blockOf(sheet));
  }
  std::set<const IUnknown*> counted;
  for (const auto& block : blocks) {
    // A sheet's block may stand in the block table too, and its references must not count twice.
    if (!block || !counted.insert(identityOf(block)).second) continue;
    for (const auto& entity : liveItems<IKwDbEntity>(block)) {
      if (const Reference reference = query<IKwDbBlockReference>(entity)) {
        ++(*referenceCounts_)[identityOf(blockOf(reference))];
      }
    }
  }
  // A block that is in neither table is still counted, as its references are the ones that
  // takeApart takes off.
  if (!counted.contains(identityOf(block_))) {
    for (const auto& entity : liveItems<IKwDbEntity>(block_)) {
      if (const Reference reference = query<IKwDbBlockReference>(entity)) {
        ++(*referenceCounts_)[identityOf(blockOf(reference))];
      }
    }
  }
  return *referenceCounts_;
}

// An unknown label gets an empty entry, so there is a set to answer with. The set is the live one:
// setting a text moves places between sets, so a caller that writes while going through it needs a
// copy.
const std::set<LabelledTexts::Place>& LabelledTexts::findTextsByContent(std::wstring_view label) {
  return byLabel_[folded(zyn::trimmed(label))].places;
}

std::optional<LabelledTexts::Place> LabelledTexts::nearestByContent(std::wstring_view label,
                                                                    const ZynGePoint3d& point) {
  const std::set<Place>& places = findTextsByContent(label);
  if (places.empty()) return std::nullopt;
  Saying& saying = byLabel_[folded(zyn::trimmed(label))];
  // From here on, file and unfile keep this grid up to date, so it is made only once for a label.
  if (!saying.centers) {
    std::vector<PointGrid::Point> centers;
    centers.reserve(places.size());
    for (const Place place : places) centers.push_back({place, centerOf(place)});
    saying.centers.emplace(centers, side_);
  }
  // Of equally near ones, the first in the walk.
  return saying.centers->nearest(point);
}

std::optional<LabelledTexts::Place> LabelledTexts::setTextNearPoint(IKwDbText* newText, std::wstring_view label,
                                                                    std::wstring_view value, const ZynGePoint3d& point,
                                                                    const SheetBox* cell) {
  const std::optional<Place> chosen = nearestByContent(label, point);
  if (!chosen) return std::nullopt;
  if (newText) {
    copySettings(found_[*chosen].text, *newText);
    notifyChange(found_[*chosen].text);
  } else {
    setText(*chosen, value, cell);
  }
  return chosen;
}

void LabelledTexts::setText(Place place, std::wstring_view value, const SheetBox* cell) {
  // Both centres must be read before the contents change, as filing the text anew drops its stored
  // box.
  const ZynGePoint3d before = centerOf(place);
  const ZynGePoint3d ownBefore = found_[place].ownCenter;
  const Ref<IKwDbText> text = found_[place].text;
  text->setContents(Bstr(value).get());
  updateGraphics(text);
  refileAll(text);
  // A text that says nothing has no centre that could have left.
  if (!cell || !cell->contains(before) || cell->contains(centerOf(place)) || found_[place].box->isEmpty()) return;

  // The centre of a box's image is the image of its centre, so a move that keeps the text's own centre keeps this one.
  const ZynGePoint3d position = pointOf(fetch(text, &IKwDbText::getPosition));
  // The shift is worked out in the text's own coordinates, in which its position is given. If a
  // text at x = 8 had its centre at 10 and the longer value puts that at 14, it moves to 8 + (10 -
  // 14) = 4, and the centre is at 10 again.
  text->setPosition(makePointObject(position + (ownBefore - found_[place].ownCenter)).get());
  updateGraphics(text);
  refileAll(text);
}

// Each round removes the outermost reference from the way. A text with the way {B, A} becomes,
// once A is apart, one with a way of a single reference, and once that is apart too, the block's
// own. It stops earlier if the text already shows only once.
std::optional<LabelledTexts::Place> LabelledTexts::ownCopyOf(Place place) {
  std::optional<Place> copy = place;
  while (copy && !isShownOnce(*copy)) copy = takeApart(*copy);
  return copy;
}

std::optional<LabelledTexts::Place> LabelledTexts::takeApart(Place place) {
  const Reference reference = found_[place].way.back();
  const auto entities = query<IKwDbContainer>(block_);
  CZynContextData* context = hostContext();
  const auto pieces = fetch(query<IKwDbEntity>(reference), &IKwDbEntity::explodeToList);
  // Up to here nothing has been changed, so a failure leaves the block and the index as they were.
  if (!entities || !context || !pieces) return std::nullopt;

  // The counts must exist before the reference is erased. Made afterwards, they would already lack
  // it, and the decrement below would take it off a second time.
  std::unordered_map<const IUnknown*, std::size_t>& counts = referenceCounts();
  const std::vector<Place> gone = throughReference_[identityOf(reference)];
  std::vector<ZynGePoint3d> centers;
  for (const Place each : gone) {
    // The centre is stored while the text still stands in its reference; the copies are matched
    // against it below.
    centers.push_back(centerOf(each));
    unfile(each);
    found_[each].isGone = true;
  }
  --counts[identityOf(blockOf(reference))];
  context->CommitErase(query<IKwDbObject>(reference).get());

  // Places from here on belong to the pieces. Visiting them makes found_ grow and may move its
  // entries, so only numbers are kept across the loop, not references into it.
  const Place first = found_.size();
  const BlockPath top{block_};
  for (const auto& piece : listItems<IKwDbEntity>(pieces)) {
    entities->append(query<IKwDbObject>(piece).get(), 0);
    // The pieces bring the inner references up into the block. If A's block holds two references
    // to B, taking A apart lowers the count of A's block by one and raises that of B's by two.
    if (const Reference inner = query<IKwDbBlockReference>(piece)) ++counts[identityOf(blockOf(inner))];
    visit(top, piece, {});
  }
  // Each copy stands where its text stood and says what it said; later writes of a cell whose text that was go to it.
  std::unordered_map<std::wstring, std::vector<Place>> copies;
  // The copies are new objects with identities of their own, so they are matched by label, and
  // among equal labels by distance.
  for (Place each = first; each < found_.size(); ++each) copies[found_[each].label].push_back(each);
  for (std::size_t i = 0; i < gone.size(); ++i) {
    double nearest = 0;
    for (const Place each : copies[found_[gone[i]].label]) {
      const double distance = centerOf(each).distanceTo(centers[i]);
      // An empty movedTo means that no candidate has been seen yet. Only a smaller distance
      // replaces the choice: of copies at 3, 1 and 1, the second is taken.
      if (!found_[gone[i]].movedTo || distance < nearest) {
        found_[gone[i]].movedTo = each;
        nearest = distance;
      }
    }
    if (const auto copy = found_[gone[i]].movedTo; copy && found_[gone[i]].isTaken && !found_[*copy].isTaken) {
      // Taken out of the grid before the mark is set, since unfile leaves marked texts alone and
      // would not remove it later.
      if (comeSince_) comeSince_->remove({*copy, centerOf(*copy)});
      found_[*copy].isTaken = true;
    }
  }
  return found_[place].movedTo;
}

// With no way and no reference, takeApart does not touch it. It is unmarked, so firstComeSinceIn
// can find it.
void LabelledTexts::add(const Ref<IKwDbText>& text) { take({.text = text}, nullptr); }

std::optional<LabelledTexts::Place> LabelledTexts::firstComeSinceIn(const SheetBox& cell) {
  if (!comeSince_) {
    std::vector<PointGrid::Point> centers;
    for (Place place = 0; place < found_.size(); ++place) {
      if (!found_[place].isTaken && !found_[place].isGone) centers.push_back({place, centerOf(place)});
    }
    comeSince_.emplace(centers, side_);
  }
  std::optional<Place> first;
  // The grid gives only candidates near the cell; the test decides, and the lowest number wins
  // whatever order they come in.
  for (const Place place : comeSince_->near(cell)) {
    if (cell.contains(centerOf(place)) && (!first || place < *first)) first = place;
  }
  return first;
}
