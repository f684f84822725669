/*
 * Numbers the host's classes in separate tables and declares the locator that turns such a number
 * into an object. Each enumeration belongs to one creation method, and the same number means
 * different classes in different tables: 7 is a sheet record, a math context or a data table. The
 * methods take a plain int, so a scoped enumerator has to be cast, and the compiler cannot tell
 * when it goes to the wrong method. Two classes are reached by class id instead.
 */
#pragma once

#include <platform/component/bstr.h>
#include <platform/component/unknown.h>

/// The standard table of `CreateByIndex`.
enum class ClassIndex : int {
  // The numbering has gaps, so the values are written out: an enumerator without one would take
  // its predecessor's plus one, and after kViewPort that is 13, not 17.
  kBlockRecord = 2,
  kBlockReference = 3,
  kBlockTable = 4,
  kLayerTable = 5,
  kLinetypeTable = 6,
  kSheetRecord = 7,
  kPaperTable = 8,
  kView2d = 11,
  kViewPort = 12,
  kDatabase = 17,
  kDictionary = 21,
  kStyleTable = 22,
  kProxyEntity = 25,
  kEntityEmbed = 26,
  kPlainTable = 28,
  kProxyObject = 29,
  kObjectList = 31,
  kDbObjectCollection = 32,
  kNamedData = 33,
  kText = 38,
  kCurveText = 39,
  kTwoLineAngularDimension = 40,
  kThreePointAngularDimension = 41,
  kArcDimension = 42,
  kJoggedRadiusDimension = 43,
  kOrdinateDimension = 44,
  kDiametricDimension = 45,
  kLeader = 46,
  kLinearDimension = 47,
  kRadialDimension = 48,
  kAttribute = 49,
  kDeviationTolerance = 50,
  kSymbolTolerance = 51,
  kAssemblyTolerance = 52,
  kAngleTolerance = 53,
  kGeoTolItem = 54,
  kGeoTol = 55,
  kAttributeDefinition = 56,
  kGeoTolItemList = 57,
  kMultileader = 59,
  kCloneFixup = 80,
  kAnnotationScaler = 86,
  kUcsRecord = 98,
  kAttribData = 101,
  kSolid = 102,
  kOleObject = 103,
  kHatch = 104,
  kRefPoint = 105,
  kGripPointList = 107,
  kImageRef = 113,
  kLayerRecord = 114,
  kLinetypeRecord = 115,
  kColor = 116,
  kIdStreamer = 117,
  kDimStyleRecord = 118,
  kTextStyleRecord = 119,
  kLeaderStyleRecord = 120,
  kGeoTolStyleRecord = 121,
  kMultileaderStyle = 123,
  kLine = 124,
  kPoint = 125,
  kArc = 126,
  kCircle = 127,
  kEllipse = 128,
  kSpline = 129,
  kPolyline = 130,
  kHelix = 132,
  kTrace = 133,
  kCurveSolid = 134,
  kRegAppRecord = 148,
  kElevation = 157,
  kRay = 162,
  kXline = 163,
  kPolyline3d = 166,
  kMultipleBlockReference = 168,
  kMultilineStyle = 169,
  kMultiline = 170,
  kWipeout = 171,
  kShape = 172,
  kDetailViewBorder = 175,
};

/// The geometry and utility table of `CreateGeometryByIndex`.
enum class GeometryIndex : int {
  // Some names recur from ClassIndex with other numbers: kPoint is 0 here and 125 there, kPolyline
  // 24 and 130.
  kPoint = 0,
  kExtents = 3,
  kVector = 5,
  kMatrix = 6,
  kMathContext = 7,
  kPointArray = 10,
  kPointList = 16,
  kLineSegment = 23,
  kPolyline = 24,
  kCalculator = 26,
  kCurveIntersector = 27,
  kObjectCollection = 30,
  kPolylineVertex = 32,
  kVertexList = 33,
  kDwgConverter = 46,
};

// A plain literal has no length prefix, so it must be made into a BSTR before it goes to
// CreateByFactoryName.
inline constexpr const wchar_t* kMechanicalFactory = L"MechanicalCF";

/// The table of `kMechanicalFactory`.
enum class MechanicalIndex : int {
  kPartNoStyleRecord = 0,
  kBomStyleRecord = 1,
  kWeldStyleRecord = 3,
  kDatumStyleRecord = 4,
  kCutsStyleRecord = 5,
  kDataItem = 6,
  kDataTable = 7,
  kBomItem = 8,
  kBomHead = 9,
  kBomTable = 10,
  kPartNoItem = 11,
  kPartNo = 12,
  kChamfer = 17,
  kHalfDimension = 18,
  kSlope = 19,
  kRayDimension = 20,
  kTaper = 21,
  kSectionCut = 22,
  kCenterHole = 23,
  kOrigin = 24,
  kCoordinate = 25,
  kOrientedAlignment = 26,
  kHolePosition = 27,
  kRoughness = 28,
  kWeld = 29,
  kWeldItemList = 30,
  kWeldItem = 31,
  kDatum = 32,
  kCoordinateList = 34,
};

inline constexpr const wchar_t* kViewFactory = L"3DIOCF";

/// The table of `kViewFactory`.
enum class ViewIndex : int { kView3d = 0 };

// Goes with CreateTransactionByIndex. It starts at 1, so a zero-initialised index names neither
// class.
enum class TransactionIndex : int { kTransaction = 1, kManager = 2 };

// These name classes, for CreateByClsid; the kIid of an interface is a different id.
inline constexpr GUID kXDataHolderClassId = "946CA413-02AA-4D06-A5D2-CD77B4325DBD"_guid;
inline constexpr GUID kXrecordClassId = "D772ED20-4B99-4374-8F45-A7663D8D1CD9"_guid;

/// Makes every host object that the library needs.
struct IKwComponentFactoryLocator : IUnknown {
  static constexpr GUID kIid = "0D6A7C52-94E1-4B3F-8C27-F1B05A63E9D4"_guid;

  virtual HRESULT CreateByClsid(GUID classId, int reserved, IUnknown** out) = 0;
  // The name selects the table in which the index counts: 0 is kPartNoStyleRecord under
  // kMechanicalFactory and kView3d under kViewFactory.
  virtual HRESULT CreateByFactoryName(int index, BSTR factoryName, int reserved, IUnknown** out) = 0;
  virtual HRESULT CreateByIndex(int index, int reserved, IUnknown** out) = 0;
  virtual HRESULT CreateGeometryByIndex(int index, int reserved, IUnknown** out) = 0;
  virtual HRESULT CreateTransactionByIndex(int index, int reserved, IUnknown** out) = 0;
};
