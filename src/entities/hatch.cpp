/*
 * One wrapper class for two kinds of host object, a pattern hatch and a solid fill. What both have
 * as an IKwDbArea, such as loops, normal, style and pick points, goes through areaOf, which takes
 * whichever kind the implementation is. Pattern name, angle, scale and evaluation go through
 * patternOf, which is empty for a solid, so those methods then fail or fall back to a default. The
 * accesses are made with unchecked, not with reading or writing.
 */
#include <cstdint>
#include <set>
#include <string>

#include <platform/interfaces/areas.h>
#include <platform/interfaces/curves.h>
#include <platform/interfaces/point_list.h>
#include <zyndb/hatch.h>

#include "src/core/access.h"
#include "src/core/creation.h"
#include "src/core/host.h"
#include "src/core/host_values.h"
#include "src/core/walk.h"

namespace {

constexpr GUID kHatchClassId = "79B9B625-EE7F-4FC9-B9A6-39036A219CF7"_guid;
constexpr GUID kSolidClassId = "D7676D4E-B9E0-46C3-894D-E9EF7FB66FB2"_guid;
// The highest count evaluateHatch accepts: 100,000 lines pass and 100,001 do not.
constexpr std::uint32_t kMostLines = 100'000;

Access<IKwDbHatch> patternOf(const ZynDbHatch& hatch) { return unchecked<IKwDbHatch>(hatch); }

// Tries the pattern first and the solid second. If the implementation is neither, the access is
// empty and callers have to test it or live with its defaults.
Access<IKwDbArea> areaOf(const ZynDbHatch& hatch) {
  if (const auto pattern = patternOf(hatch)) return pattern;
  return unchecked<IKwDbSolid>(hatch);
}

// Asks the host on each call and keeps nothing, so a changed support folder counts from the next
// evaluation on.
std::wstring patternFilePath() {
  Bstr folder;
  if (const auto folders = foldersOf(hostApplication())) {
    folders->getFolderByName(kSupportFolderName, folder.put());
  }
  return folder.str() + L"\\hatch.pat";
}

}  // namespace

ZYN_DEFINE_CLASS(ZynDbHatch, ZynDbEntity, kHatchClassId)

ZynDbHatch::ZynDbHatch(IKwZynObject* implementation) : ZynDbHatch(implementation, /*solid=*/0) {}

// The flag chooses the host class for a newly created object.
ZynDbHatch::ZynDbHatch(IKwZynObject* implementation, int solid) {
  bindOrCreate(implementation, solid ? ClassIndex::kSolid : ClassIndex::kHatch);
}

Plenk::ErrorStatus ZynDbHatch::getClassID(GUID* out) const {
  // Whatever is not a pattern hatch is reported as a solid. A null pointer is accepted and
  // skipped.
  if (out) *out = patternOf(*this) ? kHatchClassId : kSolidClassId;
  return Plenk::kOk;
}

int ZynDbHatch::isHatch() const { return patternOf(*this) ? 1 : 0; }

bool ZynDbHatch::isSolidFill() const { return static_cast<bool>(unchecked<IKwDbSolid>(*this)); }

double ZynDbHatch::elevation() const { return areaOf(*this).point(&IKwDbArea::getElevationPoint).z; }

Plenk::ErrorStatus ZynDbHatch::setElevation(double elevation) {
  // The host keeps the elevation as a point of which only z matters here: 5 is stored as (0, 0,
  // 5).
  return areaOf(*this).setPoint(&IKwDbArea::setElevationPoint, {0, 0, elevation});
}

ZynGeVector3d ZynDbHatch::normal() const { return areaOf(*this).vector(&IKwDbArea::getNormalVector); }

Plenk::ErrorStatus ZynDbHatch::setNormal(const ZynGeVector3d& normal) {
  return areaOf(*this).setVector(&IKwDbArea::setNormalVector, normal);
}

bool ZynDbHatch::associative() const { return areaOf(*this).flag(&IKwDbArea::getAssociativeFlag); }

Plenk::ErrorStatus ZynDbHatch::setAssociative(bool associative) {
  areaOf(*this).call(&IKwDbArea::setAssociativeFlag, static_cast<VARIANT_BOOL>(associative));
  return Plenk::kOk;
}

ZynDbHatch::HatchStyle ZynDbHatch::hatchStyle() const {
  return static_cast<HatchStyle>(areaOf(*this).value(&IKwDbArea::getHatchStyle));
}

Plenk::ErrorStatus ZynDbHatch::setHatchStyle(HatchStyle style) {
  return areaOf(*this).call(&IKwDbArea::setHatchStyle, style);
}

// Gathers the curves in a collection before it touches the hatch, so one id that is no curve ends
// the call with the hatch unchanged.
Plenk::ErrorStatus ZynDbHatch::appendLoop(long loopType, const ZynArray<ZynDbObjectId>& curves) {
  const auto area = areaOf(*this);
  const auto loop = createObjectCollection();
  if (!area || !loop) return Plenk::kNotAvailable;
  for (const ZynDbObjectId id : curves) {
    const auto curve = objectAs<IKwDbCurve>(id);
    if (!curve) return Plenk::kNotAvailable;
    loop->append(curve.get(), 0);
  }
  // The type is set on the area, not on the loop, so it has to be in place before addLoop.
  area->setLoopType(loopType);
  return succeeded(area->addLoop(loop.get())) ? Plenk::kOk : Plenk::kNotAvailable;
}

int ZynDbHatch::numLoops() const { return areaOf(*this).value(&IKwDbArea::getLoopCount); }

Plenk::ErrorStatus ZynDbHatch::GetPickPt(ZynGePoint3d* point) const {
  const auto picked = areaOf(*this).object(&IKwDbArea::getPickPoint);
  // Tested before the argument, so a null pointer gives kNullArgument only if there is a pick
  // point.
  if (!picked) return Plenk::kNotAvailable;
  if (!point) return Plenk::kNullArgument;
  *point = pointOf(picked);
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbHatch::SetPickPt(ZynGePoint3d point) {
  return areaOf(*this).setPoint(&IKwDbArea::setPickPoint, point);
}

Plenk::ErrorStatus ZynDbHatch::AddPickPt(ZynGePoint3d point) {
  return areaOf(*this).setPoint(&IKwDbArea::addPickPoint, point);
}

Plenk::ErrorStatus ZynDbHatch::GetPickPts(ZynArray<ZynGePoint3d>& points) const {
  const auto list = areaOf(*this).object(&IKwDbArea::getPickPointList);
  if (!list) return Plenk::kNotAvailable;
  // Appends, so points already in the array stay in front.
  for (const auto& point : listItems<IKwGePoint3d>(list)) points.append(pointOf(point));
  return Plenk::kOk;
}

ZynDbHatch::HatchPatternType ZynDbHatch::patternType() const {
  // Serves as the fallback for the read from the solid below, which lets one expression answer for
  // both kinds.
  const int ofPattern = patternOf(*this).value(&IKwDbArea::getPatternType);
  return static_cast<HatchPatternType>(unchecked<IKwDbSolid>(*this).value(&IKwDbArea::getPatternType, ofPattern));
}

const wchar_t* ZynDbHatch::patternName() const {
  // Neither the wrapper nor the caller keeps the text, and there are only ever a few different names.
  thread_local std::set<std::wstring> names;
  const Bstr name = patternOf(*this).text(&IKwDbHatch::getPatternName);
  // A set does not move its elements, so pointers given out earlier stay valid as names are added,
  // until the thread ends. A name seen before yields the same pointer again.
  return name.get() ? names.insert(name.str()).first->c_str() : nullptr;
}

Plenk::ErrorStatus ZynDbHatch::setPattern(HatchPatternType type, const wchar_t* name) {
  const auto pattern = patternOf(*this);
  pattern.call(&IKwDbHatch::setPatternType, type);
  return pattern.setText(&IKwDbHatch::setPatternName, name);
}

double ZynDbHatch::patternAngle() const {
  // The host stores degrees and callers use radians: 90 becomes pi / 2.
  return hostPi() * patternOf(*this).value(&IKwDbHatch::getPatternDegrees) / kHalfTurnInDegrees;
}

Plenk::ErrorStatus ZynDbHatch::setPatternAngle(double radians) {
  const double pi = hostPi();
  // Pi is the divisor below, and a zero means that the host did not supply it.
  if (pi == 0) return Plenk::kNotAvailable;
  return patternOf(*this).call(&IKwDbHatch::setPatternDegrees, radians * kHalfTurnInDegrees / pi);
}

// The fallback of 1 is the neutral scale, which is also the answer for a solid.
double ZynDbHatch::patternScale() const { return patternOf(*this).value(&IKwDbHatch::getPatternScale, 1); }

Plenk::ErrorStatus ZynDbHatch::setPatternScale(double scale) {
  return patternOf(*this).call(&IKwDbHatch::setPatternScale, scale);
}

Plenk::ErrorStatus ZynDbHatch::evaluateHatch(bool checkLines) {
  const auto pattern = patternOf(*this);
  if (!pattern) return Plenk::kInvalidInput;
  if (!hostContext() || failed(pattern->loadPatternFile(Bstr(patternFilePath()).get()))) return Plenk::kNotAvailable;
  // The evaluation runs only if checkLines is set; otherwise loading the pattern file is all that
  // happens. A count that cannot be had is taken as 1 and stays below the limit.
  return checkLines && pattern.value(&IKwDbHatch::evaluate, 1) > kMostLines ? Plenk::kTooManyHatchLines : Plenk::kOk;
}
