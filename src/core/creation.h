#pragma once

#include <platform/component/ref.h>
#include <platform/interfaces/locator.h>
#include <platform/interfaces/zyn_object.h>

// Every host object that the library needs is made here, by the locator. Without a locator the answer is
// `E_UNEXPECTED`; the output is written only on success.

HRESULT createComponent(ClassIndex index, const GUID& iid, void** out);
HRESULT createComponent(GeometryIndex index, const GUID& iid, void** out);
HRESULT createComponent(MechanicalIndex index, const GUID& iid, void** out);
HRESULT createComponent(ViewIndex index, const GUID& iid, void** out);
HRESULT createComponent(TransactionIndex index, const GUID& iid, void** out);
HRESULT createComponent(const GUID& classId, const GUID& iid, void** out);

template <class Index, class I>
HRESULT createAs(const Index& index, I** out) {
  void* made = nullptr;
  const HRESULT result = createComponent(index, I::kIid, &made);
  if (succeeded(result)) *out = static_cast<I*>(made);
  return result;
}

/// A creation function for one kind of object.
template <auto kIndex, class I>
struct Creator {
  HRESULT operator()(I** out) const { return createAs(kIndex, out); }
  /// Null when the object cannot be made.
  Ref<I> operator()() const {
    Ref<I> made;
    createAs(kIndex, made.put());
    return made;
  }
};

inline constexpr auto createImplByClassIndex = &createAs<ClassIndex, IKwZynObject>;
inline constexpr auto createMechanicalImplByClassIndex = &createAs<MechanicalIndex, IKwZynObject>;
inline constexpr auto createTransactionObject = &createAs<TransactionIndex, IKwZynObject>;
inline constexpr Creator<ViewIndex::kView3d, IKwZynObject> create3dViewImpl;

HRESULT createZynObjectByClsidViaLocator(const GUID& classId, IKwZynObject** out);
HRESULT createObjectByClsidViaLocator(const GUID& classId, struct IKwXDataHolder** out);
/// These two fall back on `CoCreateInstance` when the locator cannot make the object.
HRESULT createZynObjectByClsid(const GUID& classId, IKwZynObject** out);
HRESULT createObjectByClsid(const GUID& classId, IKwXDataHolder** out);

/// The implementation for a new wrapper, or null. `ZynObject::bindOrCreate` calls these.
Ref<IKwZynObject> newImplementation(ClassIndex index);
Ref<IKwZynObject> newImplementation(MechanicalIndex index);
Ref<IKwZynObject> newImplementation(TransactionIndex index);
Ref<IKwZynObject> newImplementation(ViewIndex index);
Ref<IKwZynObject> newImplementation(const GUID& classId);

inline constexpr Creator<ClassIndex::kBlockRecord, struct IKwDbBlockTableRecord> createBlockTableRecordImpl;
inline constexpr Creator<ClassIndex::kSheetRecord, struct IKwDbPaperTableRecord> createSheetRecordImpl;
inline constexpr Creator<ClassIndex::kDatabase, struct IKwDatabase> createDatabaseImpl;
inline constexpr Creator<ClassIndex::kObjectList, struct IKwObjectList> createObject31;
inline constexpr Creator<ClassIndex::kDbObjectCollection, struct IKwDbObjColl> createDbObjectCollection;
inline constexpr Creator<ClassIndex::kNamedData, struct IKwNamedData> createNamedPropertyObject;
inline constexpr Creator<ClassIndex::kText, struct IKwDbText> createTextImpl;
inline constexpr Creator<ClassIndex::kDeviationTolerance, struct IKwDbDimDeviationTolerance>
    createDeviationToleranceImpl;
inline constexpr Creator<ClassIndex::kSymbolTolerance, struct IKwDbDimSymbolTolerance> createSymbolToleranceImpl;
inline constexpr Creator<ClassIndex::kAssemblyTolerance, struct IKwDbDimAssemblyTolerance> createAssemblyToleranceImpl;
inline constexpr Creator<ClassIndex::kAngleTolerance, struct IKwDbDimAngleTol> createAngleToleranceImpl;
inline constexpr Creator<ClassIndex::kGeoTolItem, struct IKwGeoTolItem> createGeoTolItem;
inline constexpr Creator<ClassIndex::kGeoTolItemList, struct IKwGeoTolItemList> createGeoTolItemList;
inline constexpr Creator<ClassIndex::kCloneFixup, struct IKwCloneFixup> createObject80;
inline constexpr Creator<ClassIndex::kAnnotationScaler, struct IKwAnnotationScaler> createObject86;
inline constexpr Creator<ClassIndex::kAttribData, struct IKwAttribData> createObject101;
inline constexpr Creator<ClassIndex::kRefPoint, struct IKwRefPoint> createRefPointObject;
inline constexpr Creator<ClassIndex::kGripPointList, struct IKwGripPointList> createGripPointCollection;
inline constexpr Creator<ClassIndex::kColor, struct IKwColor> createColorObject;
inline constexpr Creator<ClassIndex::kIdStreamer, struct IKwIdStreamer> createIdStreamer;
inline constexpr Creator<ClassIndex::kArc, struct IKwDbEntity> createArcEntityImpl;

inline constexpr Creator<GeometryIndex::kPoint, struct IKwGePoint3d> createPoint3dObject;
inline constexpr Creator<GeometryIndex::kExtents, struct IKwGeExtents> createGeomObject3;
inline constexpr Creator<GeometryIndex::kVector, struct IKwGeVector3d> createVector3dObject;
inline constexpr Creator<GeometryIndex::kMatrix, struct IKwGeMatrix3d> createMatrixObject;
inline constexpr Creator<GeometryIndex::kMathContext, struct IKwMathContext> createMathContext;
inline constexpr Creator<GeometryIndex::kPointArray, struct IKwGePointArray> createPointArray;
inline constexpr Creator<GeometryIndex::kPointList, struct IKwGePointList> createPointList;
inline constexpr Creator<GeometryIndex::kLineSegment, struct IKwDbLine> createLineSegment;
inline constexpr Creator<GeometryIndex::kPolyline, struct IKwDbPolyline> createObject24;
inline constexpr Creator<GeometryIndex::kCalculator, struct IKwGeCalculator> createGeCalculator;
inline constexpr Creator<GeometryIndex::kCurveIntersector, struct IKwCurveIntersector> createCurveIntersector;
inline constexpr Creator<GeometryIndex::kObjectCollection, struct IKwGeObjectCollection> createObjectCollection;
inline constexpr Creator<GeometryIndex::kPolylineVertex, struct IKwPolylineVertex> createPolylineVertex;
inline constexpr Creator<GeometryIndex::kVertexList, struct IKwPolylineVertexList> createVertexList;
inline constexpr Creator<GeometryIndex::kDwgConverter, struct IKwDwgConverter> createDwgConverter;

inline constexpr Creator<MechanicalIndex::kDataItem, struct IKwDbDataItem> createDataItemImpl;
inline constexpr Creator<MechanicalIndex::kPartNoItem, struct IKwDbPartNoItem> createMechObject11;
inline constexpr Creator<MechanicalIndex::kPartNo, struct IKwDbPartNo> createPartNoImpl;
inline constexpr Creator<MechanicalIndex::kWeldItemList, struct IKwWeldItemList> createWeldItemList;
inline constexpr Creator<MechanicalIndex::kWeldItem, struct IKwWeldItem> createWeldItem;
