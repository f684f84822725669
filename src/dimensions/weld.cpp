#include <zyndb/weld.h>

#include "src/core/creation.h"
#include "src/dimensions/symbol_style.h"

namespace {

using Weld = IKwDbDimWeld;
using Item = IKwWeldItem;

Ref<Item> buildWeldItem(const _TAG_ZYNWELDITEM& record) {
  const Access<Item> item(createWeldItem(), Plenk::kNotAvailable);
  item.setText(&Item::setField16, record.filler);
  item.setFlag(&Item::setField21, record.onSite == 1);
  item.call(&Item::setField7, record.identificationLine);
  item.call(&Item::setField4, record.otherSideContour);
  item.call(&Item::setField2, record.otherSideSign);
  item.setText(&Item::setField10, record.otherSideSize);
  item.setText(&Item::setField15, record.otherSideAngle);
  item.setText(&Item::setField12, record.otherSideLength);
  item.setText(&Item::setField13, record.quality);
  item.setText(&Item::setField18, record.otherSideGap);
  item.setText(&Item::setField20, record.otherSideFinish);
  item.call(&Item::setField22, record.staggered);
  item.call(&Item::setField6, record.extent);
  item.call(&Item::setField5, record.backingStrip);
  item.call(&Item::setField3, record.arrowSideContour);
  item.call(&Item::setField1, record.arrowSideSign);
  item.setText(&Item::setField9, record.arrowSideSize);
  item.setText(&Item::setField14, record.arrowSideAngle);
  item.setText(&Item::setField8, record.process);
  item.setText(&Item::setField11, record.arrowSideLength);
  item.setText(&Item::setField17, record.arrowSideGap);
  item.setText(&Item::setField19, record.arrowSideFinish);
  return item.get();
}

}  // namespace

ZYN_DEFINE_CLASS(ZynDbDimWeld, ZynDbEntity, "715D1A14-EE95-44E1-9C8C-354663460573"_guid)

ZynDbDimWeld::ZynDbDimWeld(IKwZynObject* implementation) { bindOrCreate(implementation, MechanicalIndex::kWeld); }

ZynDbDimWeld::ZynDbDimWeld(const _TAG_ZYNWELDITEM& item, const ZynGePoint3d& start,
                           const ZynArray<ZynGePoint3d>& leaderPoints, short direction, ZynDbObjectId style)
    : ZynDbDimWeld() {
  constructPointing(unchecked<Weld>(*this), style, currentWeldStyle, {start, leaderPoints, direction}, &Weld::setItems,
                    createWeldItemList, [&] { return buildWeldItem(item); });
}

short ZynDbDimWeld::direction() const { return reading<Weld>(*this).value(&Weld::getDirection); }

Plenk::ErrorStatus ZynDbDimWeld::setDirection(short direction) {
  return writing<Weld>(*this).call(&Weld::setDirection, direction);
}
