#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <platform/interfaces/dimension.h>

#include "host/annotations/annotation.h"
#include "host/annotations/strokes.h"
#include "host/annotations/tolerance.h"
#include "host/objects/ref_point.h"
#include "host/tables/dim_style.h"

namespace zynhost {

/// What all dimensions share: their texts, their style with its overrides, and their tolerance. A kind adds its
/// points, says what it measures, and traces itself from the shared strokes.
class Dimension : public ImplementsShared<Annotation, IKwDbDimension> {
 public:
  void fields(Archive& archive) override;

  /// The style's, or a new style's where there is none, with the overrides on top.
  DimVariables variables() const;

  HRESULT measurement(double* out) override { return answer(measure(), out); }
  HRESULT measuredText(BSTR* out) override { return answer(textOf(measure()), out); }
  HRESULT formattedValueText(BSTR* out) override;
  HRESULT setFormatValue(double value) override { return answer(value, &formatValue_); }

  HRESULT dimensionText(BSTR* out) override { return answer(userText_, out); }
  HRESULT setDimensionText(BSTR text) override { return change(userText_, text); }
  HRESULT usesLeaderText(VARIANT_BOOL* out) override { return answer(showsLeaderText(), out); }
  HRESULT leaderText(BSTR* out) override { return answer(leaderText_, out); }
  HRESULT setLeaderText(BSTR text) override { return change(leaderText_, text); }
  HRESULT dimensionPrefix(BSTR* out) override { return answer(prefix_, out); }
  HRESULT setDimensionPrefix(BSTR text) override { return change(prefix_, text); }
  HRESULT dimensionPostfix(BSTR* out) override { return answer(postfix_, out); }
  HRESULT setDimensionPostfix(BSTR text) override { return change(postfix_, text); }
  HRESULT dimensionNoteText(BSTR* out) override { return answer(note_, out); }
  HRESULT setDimensionNoteText(BSTR text) override { return change(note_, text); }
  HRESULT dimensionTolerance(IKwDbDimTolerance** out) override { return answer(tolerance_, out); }
  HRESULT setDimensionTolerance(IKwDbDimTolerance* tolerance) override;

  HRESULT dimPosition(IKwGePoint3d** out) override { return answer(position_, out); }
  HRESULT setDimPosition(IKwGePoint3d* point) override { return change(position_, valueOf(point)); }
  HRESULT textPosition(IKwGePoint3d** out) override;
  HRESULT setTextPosition(IKwGePoint3d* point) override { return change(textPosition_, valueOf(point)); }
  HRESULT textRotation(double* out) override { return answer(textRotation_, out); }
  HRESULT setTextRotation(double angle) override { return change(textRotation_, angle); }
  HRESULT setTextLeader(VARIANT_BOOL on) override { return change(textIsTied_, on); }

  HRESULT dimensionStyle(IKwDbDimStyleTableRecord** out) override { return handOut(style_, out); }
  HRESULT setDimensionStyle(IKwDbDimStyleTableRecord* style) override;
  HRESULT effectiveDimStyle(IKwDbDimStyleTableRecord** out) override;
  HRESULT setDimVarOverride(std::int32_t variable, VARIANT value) override;
  HRESULT replaceDimStyleData(IKwDbDimStyleTableRecord*, IKwDbDimStyleTableRecord* source) override;
  HRESULT setPaperScale(double scale) override { return changePaperScale(scale); }

  HRESULT completeConstruction() override { return change(awaitsStyle_, false); }
  HRESULT keepGraphicsBlock(IKwDbObject* block) override;

 protected:
  /// From the present points.
  virtual double measure() const = 0;
  /// A value as it stands between the prefix and the tolerance: by default, as a length.
  virtual std::wstring format(double value, const DimVariables& style) const;
  /// Whether the leader text stands in place of the measurement.
  virtual bool showsLeaderText() const { return false; }
  virtual void trace(Strokes& strokes, Label label) const = 0;
  /// The kind's own points, without the dimension position and the text's.
  virtual std::vector<geo::Vec3*> definingPoints() = 0;
  /// Whether the text stands at the position that it has been given, if any.
  virtual bool followsTextPosition() const { return true; }

  /// The steps that every kind's `create` shares.
  HRESULT createWith(IKwGePoint3d* position, const wchar_t* text, IKwDbDimStyleTableRecord* style,
                     const wchar_t* prefix = nullptr, const wchar_t* postfix = nullptr, const wchar_t* note = nullptr);
  geo::Vec3 position() const { return position_; }
  HRESULT moveTo(geo::Vec3 position) { return change(position_, position); }
  /// Sets one of the kind's points, and moves the dimension position as far.
  HRESULT moveWith(geo::Vec3& point, geo::Vec3 to);
  HRESULT forgetTextPosition();

  void describe(gfx::DisplayList& list, const Nesting& here) const final { traceInto(list, here); }
  std::vector<geo::Vec3*> points() final;
  /// An override begins by calling this.
  void followPoints(const geo::Affine& map) override;
  void enteredDrawing() override;

 private:
  /// The text, followed by the tolerance and the postfix.
  Label labelOf(std::wstring text, const DimVariables& style) const;
  std::wstring shownText(const DimVariables& style) const;
  Label shownLabel(const DimVariables& style) const;
  std::wstring textOf(double value) const;
  /// Answers the centre of the text.
  geo::Vec2 traceInto(gfx::DisplayList& list, const Nesting& here) const;

  geo::Vec3 position_;
  std::optional<geo::Vec3> textPosition_;
  /// Zero leaves the angle to the style.
  double textRotation_ = 0;
  bool textIsTied_ = false;
  std::wstring userText_;
  std::wstring leaderText_;
  std::wstring prefix_;
  std::wstring postfix_;
  std::wstring note_;
  std::optional<Tolerance> tolerance_;
  Link<DimStyle> style_;
  /// One that was made empty takes the drawing's current style when it enters, unless it has been told otherwise.
  bool awaitsStyle_ = true;
  /// Those of another record, which stand in for the style's until the dimension gets a style anew.
  std::optional<DimVariables> ownVariables_;
  DimOverrides overrides_;

  // These two are no fields.
  double formatValue_ = 0;
  std::vector<Ref<Object>> graphicsBlocks_;
};

/// Gives the dimension class `Base` the operations of `IKwDbMovableTextDimension`.
template <class Base>
class WithMovableText : public Base {
 public:
  void fields(Archive& archive) override {
    Base::fields(archive);
    archive(method_);
  }

  HRESULT textPositionMethod(std::int32_t* out) override { return answer(method_, out); }
  HRESULT setTextPositionMethod(std::int32_t method) override {
    this->change(method_, method);
    return followsTextPosition() ? S_OK : this->forgetTextPosition();
  }

 protected:
  bool followsTextPosition() const final { return method_ != kTextAtDefaultPosition; }

 private:
  std::int32_t method_ = kTextAtDefaultPosition;
};

}  // namespace zynhost
