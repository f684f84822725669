#include "host/sheet/paper_info.h"

#include <algorithm>
#include <string_view>
#include <variant>

#include <platform/geometry/paper_sizes.h>
#include <platform/interfaces/sheet_marks.h>
#include <platform/runtime/host_context.h>
#include <platform/text/compare.h>

#include "host/objects/named_data.h"
#include "host/sheet/sheet.h"

namespace zynhost {
namespace {

/// The long side as x, and the short one as y.
geo::Vec2 laidFlat(geo::Vec2 sides) { return {std::max(sides.x, sides.y), std::min(sides.x, sides.y)}; }

std::wstring_view sizeNameOf(geo::Vec2 sides) {
  for (const zyn::StandardPaper& paper : zyn::kStandardPapers) {
    if (norm(laidFlat(sides) - geo::Vec2{paper.longSide, paper.shortSide}) <= geo::kEqualPoint) return paper.name;
  }
  return zyn::kCustomPaperName;
}

int typeIdOf(const BlockReference& reference) {
  auto* mark = as<NamedValue>(reference.namedItem(CKwGlobalData::GetPqAppID(), kTypeIdMark));
  return fetchValue(mark, &NamedValue::getIntValue);
}

}  // namespace

void PaperInfo::fields(Archive& archive) {
  Object::fields(archive);
  archive(sizeName_, sides_, longerQuotient_, portrait_, updatesByScale_, frame_, title_);
}

BlockReference* PaperInfo::ifOnSheet(const Link<BlockReference>& reference) const {
  const Sheet* sheet = as<Sheet>(holder());
  return sheet && reference && reference->isAlive() && reference->holder() == sheet->block() ? reference.get()
                                                                                             : nullptr;
}

BlockReference* PaperInfo::adopt(BlockReference& reference) {
  willChange();
  if (frame_.get() == &reference) frame_ = {};
  if (title_.get() == &reference) title_ = {};

  const int type = typeIdOf(reference);
  if (type != kTypeFrame && type != kTypeTitleBlock) return nullptr;
  Link<BlockReference>& place = type == kTypeFrame ? frame_ : title_;
  BlockReference* replaced = ifOnSheet(place);
  relink(place, &reference);
  return replaced;
}

geo::Vec2 PaperInfo::titleBasePoint(double scale) const {
  if (!frame()) return {};
  const auto* mark = as<NamedValue>(frame()->namedItem(CKwGlobalData::GetKwAppID(), kTitleBasePointMark));
  const geo::Vec3* offset = mark ? std::get_if<geo::Vec3>(&mark->value()) : nullptr;
  if (!offset) return geo::Vec2{sides_.x, -sides_.y} * (scale / 2);
  return frame()->grips().front().xy() + offset->xy() * scale;
}

HRESULT PaperInfo::getSizeRecord(BSTR* sizeName, long* longerQuotient, long* portrait) {
  *longerQuotient = longerQuotient_;
  *portrait = portrait_;
  return answer(sizeName_, sizeName);
}

HRESULT PaperInfo::setSizeRecord(BSTR sizeName, long longerQuotient, long portrait) {
  change(sizeName_, sizeName);
  longerQuotient_ = static_cast<std::int32_t>(longerQuotient);
  portrait_ = portrait != 0;

  geo::Vec2 flat = laidFlat(sides_);
  for (const zyn::StandardPaper& paper : zyn::kStandardPapers) {
    if (zyn::equalsIgnoringCase(paper.name, sizeName_)) flat = {paper.longSide, paper.shortSide};
  }
  sides_ = portrait_ ? geo::Vec2{flat.y, flat.x} : flat;
  return S_OK;
}

HRESULT PaperInfo::setSides(geo::Vec2 sides) {
  change(sides_, sides);
  sizeName_ = sizeNameOf(sides);
  portrait_ = sides.y > sides.x;
  return S_OK;
}

}  // namespace zynhost
