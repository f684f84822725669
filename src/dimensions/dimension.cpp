#include <cstdint>

#include <platform/interfaces/basic_dimensions.h>
#include <platform/interfaces/entity.h>
#include <zyndb/block_table.h>
#include <zyndb/dimension.h>

#include "src/core/access.h"
#include "src/core/walk.h"
#include "src/dimensions/text_copies.h"
#include "src/entities/graphics.h"

namespace {

using Interface = IKwDbDimension;
using Linear = IKwDbLinearDimension;
using MovableText = IKwDbMovableTextDimension;

/// The `dimtmove` under which a moved text gets a leader.
constexpr int kMoveTextWithLeader = 1;

static_assert(ZynDbDimension::kFormatBufferSize == kLongestFormattedValue + 1);

Plenk::ErrorStatus redrawnAfter(Plenk::ErrorStatus change, ZynDbDimension& dimension) {
  if (change == Plenk::kOk) dimension.recomputeDimBlock();
  return change;
}

Ref<MovableText> movableTextOf(const ZynDbDimension& dimension) {
  if (auto linear = implementationAs<Linear>(dimension)) return linear;
  if (auto angular = implementationAs<IKwDb2LineAngularDimension>(dimension)) return angular;
  return implementationAs<IKwDb3PointAngularDimension>(dimension);
}

Plenk::ErrorStatus usePositionMethod(ZynDbDimension& dimension, TextPositionMethod method) {
  if (const Plenk::ErrorStatus refused = checkWrite(dimension); refused != Plenk::kOk) return refused;
  return Access<MovableText>(movableTextOf(dimension), Plenk::kNotImplemented)
      .call(&MovableText::setTextPositionMethod, method);
}

wchar_t* affixOf(const ZynDbDimension& wrapper, HRESULT (Interface::*getter)(BSTR*)) {
  const auto dimension = unchecked<Interface>(wrapper);
  return dimension ? newText(dimension.text(getter).view()) : nullptr;
}

Plenk::ErrorStatus setAffix(const ZynDbDimension& wrapper, HRESULT (Interface::*setter)(BSTR), const wchar_t* text) {
  const auto dimension = changingUnopened<Interface>(wrapper);
  return dimension && !text ? Plenk::kInvalidInput : dimension.setText(setter, text);
}

}  // namespace

ZYN_DEFINE_ABSTRACT_CLASS(ZynDbDimension, ZynDbEntity, GUID{})

// Positions

ZynGePoint3d ZynDbDimension::dimPosition() const { return reading<Interface>(*this).point(&Interface::dimPosition); }

Plenk::ErrorStatus ZynDbDimension::setDimPosition(const ZynGePoint3d& point) {
  return redrawnAfter(writing<Interface>(*this).setPoint(&Interface::setDimPosition, point), *this);
}

ZynGePoint3d ZynDbDimension::textPosition() const { return reading<Interface>(*this).point(&Interface::textPosition); }

Plenk::ErrorStatus ZynDbDimension::setTextPosition(const ZynGePoint3d& point) {
  return redrawnAfter(writing<Interface>(*this).setPoint(&Interface::setTextPosition, point), *this);
}

int ZynDbDimension::isUsingDefaultTextPosition() const {
  assertReadEnabled();
  const auto dimension = movableTextOf(*this);
  return dimension && fetchValue(dimension, &MovableText::textPositionMethod) == kTextAtDefaultPosition;
}

Plenk::ErrorStatus ZynDbDimension::useSetTextPosition() {
  const Plenk::ErrorStatus status = usePositionMethod(*this, kTextAtSetPosition);
  if (status == Plenk::kOk && dimtmove() == kMoveTextWithLeader) movableTextOf(*this)->setTextLeader(VARIANT_TRUE);
  return status;
}

Plenk::ErrorStatus ZynDbDimension::useDefaultTextPosition() { return usePositionMethod(*this, kTextAtDefaultPosition); }

long ZynDbDimension::DimTextPositionMethod() const { return reading<Linear>(*this).value(&Linear::textPositionMethod); }

Plenk::ErrorStatus ZynDbDimension::setDimTextPositionMethod(long method) {
  return writing<Linear>(*this, Plenk::kOk).call(&Linear::setTextPositionMethod, static_cast<std::int32_t>(method));
}

ZynGePoint3d ZynDbDimension::IntLPoint() const { return reading<Linear>(*this).point(&Linear::intLPoint); }

ZynGePoint3d ZynDbDimension::IntRPoint() const { return reading<Linear>(*this).point(&Linear::intRPoint); }

// Texts

wchar_t* ZynDbDimension::dimensionText() const {
  const auto dimension = reading<Interface>(*this);
  if (const Bstr own = dimension.text(&Interface::dimensionText); !own.view().empty()) return newText(own.view());
  const bool isLeader = dimension.flag(&Interface::usesLeaderText);
  return newTextUnlessEmpty(dimension.text(isLeader ? &Interface::leaderText : &Interface::measuredText).view());
}

Plenk::ErrorStatus ZynDbDimension::setDimensionText(const wchar_t* text) {
  return redrawnAfter(writing<Interface>(*this).setText(&Interface::setDimensionText, text), *this);
}

wchar_t* ZynDbDimension::dimensionPrefix() const { return affixOf(*this, &Interface::dimensionPrefix); }

Plenk::ErrorStatus ZynDbDimension::setDimensionPrefix(const wchar_t* text) {
  return setAffix(*this, &Interface::setDimensionPrefix, text);
}

wchar_t* ZynDbDimension::dimensionPostfix() const { return affixOf(*this, &Interface::dimensionPostfix); }

Plenk::ErrorStatus ZynDbDimension::setDimensionPostfix(const wchar_t* text) {
  return setAffix(*this, &Interface::setDimensionPostfix, text);
}

wchar_t* ZynDbDimension::dimensionNoteText() const { return affixOf(*this, &Interface::dimensionNoteText); }

Plenk::ErrorStatus ZynDbDimension::setDimensionNoteText(const wchar_t* text) {
  return setAffix(*this, &Interface::setDimensionNoteText, text);
}

double ZynDbDimension::textRotation() const { return reading<Interface>(*this).value(&Interface::textRotation); }

Plenk::ErrorStatus ZynDbDimension::setTextRotation(double angle) {
  return redrawnAfter(writing<Interface>(*this).call(&Interface::setTextRotation, angle), *this);
}

// Measurement

Plenk::ErrorStatus ZynDbDimension::measurement(double& value) const {
  return reading<Interface>(*this).call(&Interface::measurement, &value);
}

Plenk::ErrorStatus ZynDbDimension::formatMeasurement(wchar_t* formatted, double value, const wchar_t*) const {
  const auto dimension = reading<Interface>(*this);
  if (!dimension) return dimension.failure();
  if (!formatted) return Plenk::kInvalidInput;
  dimension->setFormatValue(value);
  const Bstr text = dimension.text(&Interface::formattedValueText);
  formatted[text.view().copy(formatted, kLongestFormattedValue)] = L'\0';
  return Plenk::kOk;
}

// Graphics

ZynDbObjectId ZynDbDimension::dimBlockId() const {
  const auto dimension = reading<Interface>(*this);
  ZynDbBlockTableRecord block;
  if (!dimension || !block.implementation()) return {};
  for (const auto& piece : listItems<IKwZynObject>(fetch(displayDataOf(*this), &IKwGrpDispData::getDrawables))) {
    block.appendZynDbEntity(wrapperOf<ZynDbEntity>(piece));
  }
  dimension->keepGraphicsBlock(implementationAs<IKwDbObject>(block).get());
  return block.objectId();
}

Plenk::ErrorStatus ZynDbDimension::setDimBlockId(const ZynDbObjectId& block) {
  writing<IKwDbEntity>(*this).call(&IKwDbEntity::resetGraphics);
  const auto graphics = displayDataOf(*this);
  if (!graphics) return Plenk::kNotAvailable;
  for (const auto& entity : allItems<IKwDbObject>(coreOf(block))) graphics->addDrawable(entity.get());
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbDimension::recomputeDimBlock(bool) {
  return unchecked<IKwDbEntity>(*this).call(&IKwDbEntity::updateGraphics);
}

// What is not supported

Plenk::ErrorStatus ZynDbDimension::notImplemented() const {
  return implementation() ? Plenk::kNotImplemented : Plenk::kNotAvailable;
}

Plenk::ErrorStatus ZynDbDimension::unsupported() { return afterWriteCheck(*this, notImplemented()); }

Plenk::ErrorStatus ZynDbDimension::setInspection(bool) { return afterWriteCheck(*this, Plenk::kNotSupported); }

ZynDbMText::AttachmentPoint ZynDbDimension::textAttachment() const {
  return constant(implementation() ? ZynDbMText::kAttachmentOfDimension : ZynDbMText::kAttachmentUnbound);
}
