#include "src/sheet/rescaling.h"

#include <algorithm>
#include <string_view>

#include <platform/interfaces/drawable.h>
#include <platform/interfaces/sheet_marks.h>
#include <platform/text/compare.h>

#include "src/core/host.h"
#include "src/entities/graphics.h"
#include "src/sheet/list_placement.h"
#include "src/sheet/ratio_text.h"
#include "src/sheet/references.h"
#include "src/sheet/sheet_objects.h"
#include "src/sheet/size_record.h"

namespace {

// In millimetres of paper
constexpr double kBindingMargin = 25;
constexpr double kWideMargin = 10;
constexpr double kNarrowMargin = 5;
constexpr double kLongestSideWithNarrowMargin = 420;

bool endsIn(std::wstring_view text, std::wstring_view word) {
  return text.size() >= word.size() && zyn::equalsIgnoringCase(text.substr(text.size() - word.size()), word);
}

/// One change of a sheet's scale.
class Rescaling {
 public:
  Rescaling(const Ref<IKwDbPaperTableRecord>& sheet, double oldScale, double scale)
      : sheet_(sheet), oldScale_(oldScale), scale_(scale) {}

  void run() const {
    if (frame_) resize(frame_);
    if (title_) fitTitle();
    placePartsList(sheet_);
    for (const Reference& reference : liveItems<IKwDbBlockReference>(blockOf(sheet_))) fitIfParameterTable(reference);
    scaleAnnotations(sheet_, oldScale_, scale_);
    fitView();
  }

 private:
  void resize(const Reference& reference) const {
    setScaleFactors(reference, scale_);
    for (const auto& attribute : attributesOf(reference)) updateGraphics(attribute);
  }

  void fitTitle() const {
    moveTo(title_, titleBasePoint(paper_, frame_, scale_));
    showRatio(title_, scale_);
    resize(title_);
  }

  void fitIfParameterTable(const Reference& table) const {
    const std::optional<int> placement = markOf(table, kTablePlacementMark);
    if (!placement && markOf(table, kTypeIdMark) != kTypeParameterTable) return;
    if (placement) moveTo(table, *placement == kPlacedFreely ? scaledWithFrame(table) : corner(*placement));
    resize(table);
    updateGraphics(table);
  }

  ZynGePoint3d scaledWithFrame(const Reference& table) const {
    const ZynGePoint3d center = positionOf(frame_);
    return center + (positionOf(table) - center) * (scale_ / oldScale_);
  }

  ZynGePoint3d corner(int placement) const {
    const double top = height_ / 2 - (frame_ ? margin() : 0);
    return {scale_ * (kBindingMargin - width_ / 2), scale_ * (placement == kPlacedLowerLeft ? -top : top), 0};
  }

  double margin() const {
    const SizeRecord size = SizeRecord::of(paper_).value_or(SizeRecord());
    const bool isLarge = size.name == L"A0" || size.name == L"A1" || size.name == L"A2" ||
                         (size.name == L"A3" && size.longerQuotient > 0) ||
                         std::max(width_, height_) > kLongestSideWithNarrowMargin;
    return isLarge ? kWideMargin : kNarrowMargin;
  }

  void fitView() const {
    CZynContextData* context = hostContext();
    const auto views = fetch(context ? context->GetGraphicsSystem() : nullptr, &IKwGraphicsSystem::getViewManager);
    const auto view = fetch(views, &IKwViewManager::getCurrentView);
    if (!view) return;
    view->setWindow(-scale_ * width_ / 2, -scale_ * height_ / 2, scale_ * width_, scale_ * height_);
    views->refresh(kRefreshWindow);
  }

  const Ref<IKwDbPaperTableRecord> sheet_;
  const double oldScale_;
  const double scale_;
  const Ref<IKwPaperInfo> paper_ = paperInfoOf(sheet_);
  const double width_ = fetchValue(paper_, &IKwPaperInfo::getWidth);
  const double height_ = fetchValue(paper_, &IKwPaperInfo::getHeight);
  const Reference frame_ = frameOf(paper_);
  const Reference title_ = titleOf(paper_);
};

}  // namespace

void showRatio(const Reference& title, double scale) {
  for (const auto& attribute : attributesOf(title)) {
    const std::wstring tag = tagOf(attribute);
    if (!endsIn(tag, L"比例") && !endsIn(tag, L"scale")) continue;
    attribute->setValue(Bstr(ratioText(scale)).get());
    return;
  }
}

void rescaleSheet(const Ref<IKwDbPaperTableRecord>& sheet, double oldScale, double scale) {
  Rescaling(sheet, oldScale, scale).run();
}
