// What the classes answer without an implementation, and with one that lacks their interface.

#include <functional>
#include <optional>

#include <zyndb/arc.h>
#include <zyndb/attribute.h>
#include <zyndb/block_reference.h>
#include <zyndb/bom_style_table.h>
#include <zyndb/bom_table.h>
#include <zyndb/callouts.h>
#include <zyndb/circle.h>
#include <zyndb/coordinate_dimensions.h>
#include <zyndb/curve_text.h>
#include <zyndb/data_table.h>
#include <zyndb/datum.h>
#include <zyndb/dictionary.h>
#include <zyndb/dim_style_table.h>
#include <zyndb/distance_dimensions.h>
#include <zyndb/elevation.h>
#include <zyndb/ellipse.h>
#include <zyndb/extension_record.h>
#include <zyndb/geometric_tolerance.h>
#include <zyndb/hatch.h>
#include <zyndb/host_services.h>
#include <zyndb/layer_table.h>
#include <zyndb/line.h>
#include <zyndb/linear_dimension.h>
#include <zyndb/linetype_table.h>
#include <zyndb/ordinate_dimension.h>
#include <zyndb/paper_table.h>
#include <zyndb/point.h>
#include <zyndb/polyline.h>
#include <zyndb/ratio_dimensions.h>
#include <zyndb/ray.h>
#include <zyndb/reg_app_table.h>
#include <zyndb/registry.h>
#include <zyndb/roughness.h>
#include <zyndb/section_cut.h>
#include <zyndb/spline.h>
#include <zyndb/system_variables.h>
#include <zyndb/text.h>
#include <zyndb/text_style_table.h>
#include <zyndb/transactions.h>
#include <zyndb/weld.h>

#include "tests/support/bare_component.h"
#include "tests/support/drawing_test.h"

namespace {

/// Stands for the write check's exception.
constexpr double kThrows = -999;

struct Fallback {
  const char* name;
  std::function<double(IKwZynObject*)> ask;
  double unbound;
  double bare;
};

// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define ASK(Class, call) #Class "::" #call, [](IKwZynObject * given) -> double { return Class(given).call; }

double number = 0;
ZynGePoint3d point;
ZynDbObjectId id;
ZynDbExtents extents;
wchar_t* text = nullptr;
ZynDbObject* entry = nullptr;
ZynDbDictionary* dictionary = nullptr;
resbuf* chain = nullptr;
ZynDbRegAppTableRecord* application = nullptr;

const Fallback kFallbacks[] = {
    {ASK(ZynDbLine, close()), 335, 335},
    {ASK(ZynDbLine, isErased()), 1, 1},
    {ASK(ZynDbLine, upgradeOpen()), 83, 83},
    {ASK(ZynDbLine, startPoint().x), 0, 0},
    {ASK(ZynDbLine, setStartPoint(point)), kThrows, 2},
    {ASK(ZynDbLine, getStartParam(number)), 0, 0},
    {ASK(ZynDbLine, getPointAtParam(0, point)), 335, 335},
    {ASK(ZynDbLine, getGeomExtents(extents)), 335, 2},
    {ASK(ZynDbLine, setColorIndex(1)), kThrows, 2},
    {ASK(ZynDbLine, setVisibility(ZynDb::kEntityVisible)), kThrows, 335},
    {ASK(ZynDbLine, setLayer(L"0")), kThrows, 1},
    {ASK(ZynDbLine, visibility()), 1, 1},
    {ASK(ZynDbLine, lineWeight()), -1, 0},
    {ASK(ZynDbLine, draw()), 335, 335},
    {ASK(ZynDbLine, highlight()), 335, 335},
    {ASK(ZynDbLine, transformBy({})), kThrows, 0},

    {ASK(ZynDbArc, getStartParam(number)), 335, 2},
    {ASK(ZynDbArc, getPointAtDist(0, point)), 335, 2},
    {ASK(ZynDbArc, setStartAngle(1)), kThrows, 335},
    {ASK(ZynDbArc, endAngle()), 0, 0},
    {ASK(ZynDbCircle, getStartParam(number)), 0, 0},
    {ASK(ZynDbCircle, getEndPoint(point)), 335, 2},
    {ASK(ZynDbEllipse, radiusRatio()), 0, 0},
    {ASK(ZynDbEllipse, getDistAtPoint(point, number)), 335, 2},
    {ASK(ZynDbSpline, degree()), 0, 0},
    {ASK(ZynDbSpline, weightAt(0)), 1, 1},
    {ASK(ZynDbSpline, getControlPointAt(0, point)), 335, 335},
    {ASK(ZynDbPolyline, getEndParam(number)), 335, 335},
    {ASK(ZynDbPolyline, getBulgeAt(0, number)), 335, 335},
    {ASK(ZynDbPolyline, isOnlyLines()), 0, 0},
    {ASK(ZynDbRay, unitDir().x), 1, 1},

    {ASK(ZynDbPoint, setPosition(point)), kThrows, 335},
    {ASK(ZynDbHatch, setElevation(1)), 335, 335},
    {ASK(ZynDbHatch, setAssociative(true)), 0, 0},
    {ASK(ZynDbHatch, appendLoop(0, {})), 335, 335},
    {ASK(ZynDbHatch, GetPickPt(&point)), 335, 335},
    {ASK(ZynDbHatch, patternScale()), 1, 1},
    {ASK(ZynDbHatch, patternAngle()), 0, 0},
    {ASK(ZynDbHatch, evaluateHatch(true)), 3, 3},
    {ASK(ZynDbDimElevation, GetPaperScale()), 1, 1},
    {ASK(ZynDbDimElevation, updateData()), 335, 335},

    {ASK(ZynDbText, textString() != nullptr), false, false},
    {ASK(ZynDbText, setWidthFactor(1)), kThrows, 335},
    {ASK(ZynDbText, setTextStyle(id)), kThrows, 2},
    {ASK(ZynDbText, setTxtMode(ZynDb::kTextAtLeft, ZynDb::kTextAtTop)), kThrows, 1},
    {ASK(ZynDbMText, text() != nullptr), false, false},
    {ASK(ZynDbMText, lineSpacingStyle()), 1, 1},
    {ASK(ZynDbMText, backgroundFillOn()), false, false},
    {ASK(ZynDbMText, explodeToOwnerSpace()), kThrows, 335},
    {ASK(ZynDbCurveText, setTextHeight(1)), kThrows, 2},
    {ASK(ZynDbCurveText, setReverseChar(true)), kThrows, 335},
    {ASK(ZynDbAttribute, setTextString_RealTime(L"")), 335, 335},
    {ASK(ZynDbAttribute, lockPositionInBlock()), true, true},
    {ASK(ZynDbAttribute, setLockPositionInBlock(true)), kThrows, 1},
    {ASK(ZynDbAttributeDefinition, lockPositionInBlock()), true, true},
    {ASK(ZynDbBlockReference, scaleFactors().y), 1, 1},
    {ASK(ZynDbBlockReference, setRotation(1)), kThrows, 2},
    {ASK(ZynDbBlockReference, attributeIterator_RealTime() != nullptr), false, false},
    {ASK(ZynDbMInsertBlock, explodeToOwnerSpace()), kThrows, 335},

    {ASK(ZynDbDataItem, SetIndex(1)), 335, 2},
    {ASK(ZynDbDataItem, SetAt(0, L"x")), kThrows, 335},
    {ASK(ZynDbDataTable, AddItem_RealTime(nullptr)), 335, 2},
    {ASK(ZynDbBomTable, setScale(1)), kThrows, 2},
    {ASK(ZynDbBomTable, setLocPoint(point)), kThrows, 335},
    {ASK(ZynDbBomTable, EmptyBreakLines()), 335, 2},

    {ASK(ZynDbDatabase, setOrthomode(true)), 335, 335},
    {ASK(ZynDbDatabase, saveAs(L"x", false, ZynDb::kJvrCurrent)), 2, 2},
    {ASK(ZynDbDatabase, readJvrFile(L"x")), 335, 2},
    {ASK(ZynDbDatabase, saveAs(L"x")), 335, 335},
    {ASK(ZynDbDatabase, saveAs(L"x", false, ZynDb::kDwgDefault)), 2, 2},
    {ASK(ZynDbDatabase, readDwgFile(L"x")), 335, 2},
    {ASK(ZynDbDatabase, loadLineTypeFile(L"x", L"x")), 335, 335},
    {ASK(ZynDbDatabase, insert(id, L"x", nullptr)), 335, 335},

    {ASK(ZynDbDatabase, getNamedObjectsDictionary(dictionary, kOpenForRead)), 335, 2},
    {ASK(ZynDbDictionary, getAt(L"A", entry, kOpenForRead)), 335, 22},
    {ASK(ZynDbDictionary, remove(L"A")), kThrows, 22},
    {ASK(ZynDbDictionary, setAt(L"A", nullptr, id)), kThrows, 335},
    {ASK(ZynDbDictionary, newIterator() != nullptr), false, false},
    {ASK(ZynDbXrecord, rbChain(&chain)), 335, 335},
    {ASK(ZynDbXrecord, setFromRbChain({})), 335, 335},

    {ASK(ZynDbZynTransactionManager, startTransaction() != nullptr), false, false},
    {ASK(ZynDbZynTransactionManager, endTransaction()), 0, 0},
    {ASK(ZynDbZynTransactionManager, abortTransaction()), 335, 335},
    {ASK(ZynZynTransactionManager, numActiveTransactions()), 0, 0},
    {ASK(ZynZynTransactionManager, topTransaction() != nullptr), false, false},

    {ASK(ZynDbPaperTable, getPaperCount()), 0, 0},
    {ASK(ZynDbPaperTable, getPaperNameByIndex(0, text)), 335, 335},
    {ASK(ZynDbPaperTable, setCurrentPaperId(id)), kThrows, 335},
    {ASK(ZynDbPaperTableRecord, getParaTableCount()), -1, -1},
    {ASK(ZynDbPaperTableRecord, setFrameByFile(L".")), 8, 8},

    {ASK(ZynDbDimRough, sameReqirement()), true, true},
    {ASK(ZynDbDimRough, leaderLine()), true, true},
    {ASK(ZynDbDimRough, setStyle(id)), kThrows, 335},
    {ASK(ZynDbDimWeld, setPaperScale(2)), 0, 0},
    {ASK(ZynDbDimGeoTol, allRoundSymbol()), true, true},
    {ASK(ZynDbDimGeoTol, addGeoTolItem({})), kThrows, 335},
    {ASK(ZynDbDimDatum, leaderLine()), true, true},
    {ASK(ZynDbDimDatum, symbolStaStyle()), 0, 0},
    {ASK(ZynDbDimDatum, setSymbolFrmStyle(1)), 0, 0},
    {ASK(ZynDbDimCuts, cutsPoint(0).x), 0, 0},

    {ASK(ZynDbBlockTableRecord, isLayout()), true, false},
    {ASK(ZynDbBlockTableRecord, getName(text)), 335, 335},
    {ASK(ZynDbLayerTable, getAt(L"0", id)), 335, 335},
    {ASK(ZynDbLayerTable, has(L"0")), false, false},
    {ASK(ZynDbLayerTableRecord, isOff()), false, false},
    {ASK(ZynDbLayerTableRecord, lineWeight()), -3, -3},
    {ASK(ZynDbLayerTableRecord, color().color()), 0xFFFFFF, 0xFFFFFF},
    {ASK(ZynDbLayerTableRecord, entityColor().color()), 0xC2000000, 0xC2000000},
    {ASK(ZynDbLinetypeTableRecord, setComments(L"")), kThrows, 335},
    {ASK(ZynDbRegAppTable, getAt(L"x", application, kOpenForRead)), 335, 2},
    {ASK(ZynDbTextStyleTableRecord, setFont(L"")), kThrows, 335},
    {ASK(ZynDbDimStyleTableRecord, dimasz()), 0, 0},
    {ASK(ZynDbDimStyleTableRecord, dimrnd()), 1, 1},
    {ASK(ZynDbDimStyleTableRecord, dimsd1()), true, true},
    {ASK(ZynDbDimStyleTableRecord, dimtih()), false, false},
    {ASK(ZynDbDimStyleTableRecord, dimzin()), 0, 0},
    {ASK(ZynDbDimStyleTableRecord, dimclrd().color()), 0xFFFFFF, 0xFFFFFF},
    {ASK(ZynDbBomStyleTableRecord, BdVerLnLineWeight()), -3, -3},
    {ASK(ZynDbBomStyleTableRecord, setVerLnColor({})), kThrows, 335},

    {ASK(ZynDbAlignedDimension, dimscale()), 0, 0},
    {ASK(ZynDbAlignedDimension, dimclrd().color()), 0xFFFFFF, 0xFFFFFF},
    {ASK(ZynDbAlignedDimension, setDimasz(1)), kThrows, 335},
    {ASK(ZynDbAlignedDimension, dimensionPrefix() == nullptr), true, true},
    {ASK(ZynDbAlignedDimension, setDimensionPrefix(nullptr)), 335, 335},
    {ASK(ZynDbAlignedDimension, setDimensionTolerance(nullptr)), 335, 335},
    {ASK(ZynDbAlignedDimension, formatMeasurement(nullptr, 0)), 335, 335},
    {ASK(ZynDbAlignedDimension, dimBlockId().isNull()), true, true},
    {ASK(ZynDbAlignedDimension, txtFrame()), kThrows, false},
    {ASK(ZynDbAlignedDimension, textAttachment()), 5, 15},
    {ASK(ZynDbAlignedDimension, generateLayout()), 335, 1},
    {ASK(ZynDbAlignedDimension, setJogSymbolOn(true)), kThrows, 1},
    {ASK(ZynDbAlignedDimension, setInspection(true)), kThrows, 374},
    {ASK(ZynDbRotatedDimension, setXLine1Point(point)), kThrows, 335},
    {ASK(ZynDbRotatedDimension, setPaperScale(2)), 0, 0},
    {ASK(ZynDbRadialDimensionLarge, jogAngle()), 0, 0},
    {ASK(ZynDbRadialDimensionLarge, setJogAngle(1)), kThrows, 335},
    {ASK(ZynDbOrdinateDimension, isUsingXAxis()), 0, 0},
    {ASK(ZynDbDimLeader, leaderPoints().length()), 0, 0},
    {ASK(ZynDbDimCenterHole, drawArrow()), true, true},
    {ASK(ZynDbDimCrdList, leaderLine()), true, true},
    {ASK(ZynDbDimCoord, drawOrignPoint()), true, true},
    {ASK(ZynDbDimOrigin, bidirectionalText()), true, true},
    {ASK(ZynDbDimTaper, leaderLine()), true, true},
};

double answerOf(const Fallback& fallback, IKwZynObject* implementation) {
  double answer = 0;
  return thrownBy([&] { answer = fallback.ask(implementation); }) == kWriteDenied ? kThrows : answer;
}

TEST(Fallback, EveryClassAnswersWithoutItsInterface) {
  const auto bare = makeComponent<BareComponent>();
  for (const Fallback& fallback : kFallbacks) {
    EXPECT_EQ(answerOf(fallback, nullptr), fallback.unbound) << fallback.name << ", unbound";
    EXPECT_EQ(answerOf(fallback, bare.get()), fallback.bare) << fallback.name << ", on a bare component";
  }
  EXPECT_EQ(bare->attachments, 0);
  EXPECT_EQ(bare->wrappers, 0);
  bare->AddRef();
  EXPECT_EQ(bare->Release(), 1U);
}

TEST(Fallback, AThreadWithoutAHostHasNoServices) {
  EXPECT_EQ(zyndbHostApplicationServices(), nullptr);
  EXPECT_EQ(zynTransactionManagerPtr(), nullptr);
  EXPECT_EQ(zynSysRegistry(), nullptr);
  EXPECT_EQ(ZynDbAppSystemVariables().setOsmode(1), Plenk::kNotAvailable);
  EXPECT_EQ(ZynDbLine({0, 0, 0}, {1, 1, 1}).implementation(), nullptr);
  EXPECT_EQ(ZynDbAlignedDimension(point, point, point, L"text").implementation(), nullptr);
}

}  // namespace
