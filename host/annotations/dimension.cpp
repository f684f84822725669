/*
 * Turns the texts, tolerance and style that dimensions share into one label, and hands it to the
 * kind's own trace. The variables are settled first; both the label and the look of the strokes
 * are then made from that same set.
 */
#include "host/annotations/dimension.h"

#include <cmath>
#include <utility>

#include "host/annotations/dimension_text.h"
#include "host/objects/database.h"
#include "host/tables/number_format.h"

namespace zynhost {
void Dimension::fields(Archive& archive) {
  Annotation::fields(archive);
  archive(position_, textPosition_, textRotation_, textIsTied_);
  archive(userText_, leaderText_, prefix_, postfix_, note_, tolerance_);
  archive(style_, awaitsStyle_, ownVariables_, overrides_);
}

// The style goes last, and setDimensionStyle also ends the wait for the drawing's current one, so
// a dimension created with a null style stays without one when it enters.
HRESULT Dimension::createWith(IKwGePoint3d* position, const wchar_t* text, IKwDbDimStyleTableRecord* style,
                              const wchar_t* prefix, const wchar_t* postfix, const wchar_t* note) {
  moveTo(valueOf(position));
  change(userText_, text);
  change(prefix_, prefix);
  change(postfix_, postfix);
  change(note_, note);
  return setDimensionStyle(style);
}

// The position must move first, because the shift is taken from the old point. With point (2, 0),
// to (5, 0) and position (2, 4), the position becomes (5, 4).
HRESULT Dimension::moveWith(geo::Vec3& point, geo::Vec3 to) {
  moveTo(to + (position_ - point));
  return change(point, to);
}

// Style

DimVariables Dimension::variables() const {
  if (ownVariables_) return overrides_.appliedTo(*ownVariables_);
  return overrides_.appliedTo(style_ ? style_->variables() : DimVariables::metric());
}

// An explicit null counts as a choice, hence the cleared flag. A rough style record is treated
// like null. The copied variables are dropped only once the link has succeeded; the overrides
// stay.
HRESULT Dimension::setDimensionStyle(IKwDbDimStyleTableRecord* style) {
  change(awaitsStyle_, false);
  if (query<IKwDbRoughStyleTableRecord>(style)) style = nullptr;
  const HRESULT result = relink(style_, style);
  return succeeded(result) ? change(ownVariables_, std::nullopt) : result;
}

void Dimension::enteredDrawing() {
  Annotation::enteredDrawing();
  if (std::exchange(awaitsStyle_, false)) style_ = {drawing()->current<DimStyle>(TableId::kDimStyles)};
}

HRESULT Dimension::effectiveDimStyle(IKwDbDimStyleTableRecord** out) {
  return handOut(DimStyle::holding(variables()), out);
}

HRESULT Dimension::setDimVarOverride(std::int32_t variable, VARIANT value) {
  // The overrides are altered in place, so this has to come before set, and has run even when the
  // variable is refused.
  willChange();
  if (!overrides_.set(variable, value)) return E_INVALIDARG;
  return relink(overrides_.textStyle, overrides_.textStyle.get());
}

// Overrides are cleared, since they would otherwise lie on top of the copied values. The link to
// the style stays, but variables() looks at the copy first.
HRESULT Dimension::replaceDimStyleData(IKwDbDimStyleTableRecord*, IKwDbDimStyleTableRecord* source) {
  const DimStyle* record = as<DimStyle>(source);
  if (!record) return E_INVALIDARG;
  change(overrides_, {});
  DimVariables& own = ownVariables_.emplace(record->variables());
  return relink(own.dimtxsty, own.dimtxsty.get());
}

// Text

HRESULT Dimension::setDimensionTolerance(IKwDbDimTolerance* tolerance) {
  std::optional<Tolerance> value = valueOf(tolerance);
  return tolerance && !value ? E_INVALIDARG : change(tolerance_, std::move(value));
}

std::wstring Dimension::format(double value, const DimVariables& style) const { return formatNumber(value, style); }

// The postfix has to follow whatever the tolerance adds: it joins the tail if there are stacked
// deviations or a closing bracket, else the text.
Label Dimension::labelOf(std::wstring text, const DimVariables& style) const {
  Label label{.text = std::move(text)};
  if (tolerance_) addTolerance(label, *tolerance_, style);
  (label.upper.empty() && label.tail.empty() ? label.text : label.tail) += postfix_;
  return label;
}

std::wstring Dimension::textOf(double value) const {
  const DimVariables style = variables();
  return onOneLine(labelOf(prefix_ + format(value, style), style));
}

HRESULT Dimension::formattedValueText(BSTR* out) {
  return answer(textOf(formatValue_).substr(0, kLongestFormattedValue), out);
}

std::wstring Dimension::shownText(const DimVariables& style) const {
  if (!userText_.empty()) return withPrefix(prefix_, userText_);
  return showsLeaderText() ? withPrefix(prefix_, leaderText_) : prefix_ + format(measure(), style);
}

Label Dimension::shownLabel(const DimVariables& style) const {
  Label label = labelOf(shownText(style), style);
  label.note = note_;
  label.framed = style.textFrame;
  if (textPosition_ && followsTextPosition()) label.center = textPosition_->xy();
  if (textRotation_ != 0 && std::isfinite(textRotation_)) label.angle = textRotation_;
  label.tied = textIsTied_;
  return label;
}

// With no position set, the dimension is traced into a list that is thrown away, just to learn
// where the label lands.
HRESULT Dimension::textPosition(IKwGePoint3d** out) {
  if (textPosition_) return answer(*textPosition_, out);
  gfx::DisplayList unseen;
  return answer(geo::lifted(traceInto(unseen, {*this, nullptr}), position_.z), out);
}

HRESULT Dimension::forgetTextPosition() {
  // Left on, the tie would bring back the leader as soon as a position is set again.
  change(textIsTied_, false);
  return change(textPosition_, std::nullopt);
}

// Graphics

geo::Vec2 Dimension::traceInto(gfx::DisplayList& list, const Nesting& here) const {
  const DimVariables style = variables();
  Strokes strokes(list, lookOf(style, paperScale(), here));
  trace(strokes, shownLabel(style));
  return strokes.labelCenter();
}

std::vector<geo::Vec3*> Dimension::points() {
  std::vector<geo::Vec3*> all = definingPoints();
  all.push_back(&position_);
  if (textPosition_) all.push_back(&*textPosition_);
  return all;
}

void Dimension::followPoints(const geo::Affine& map) {
  // Zero leaves the angle to the style, so it must not be turned into a fixed angle.
  if (textRotation_ == 0) return;
  textRotation_ = turned(textRotation_, map);
  if (map.mirrors()) textRotation_ = readableAngle(geo::direction(textRotation_));
}

HRESULT Dimension::keepGraphicsBlock(IKwDbObject* block) {
  Object* kept = as<Object>(block);
  if (!kept) return E_INVALIDARG;
  graphicsBlocks_.emplace_back(kept);
  return S_OK;
}

}  // namespace zynhost
