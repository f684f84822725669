/*
 * Archives a tolerance and converts between the plain value and the component object that stands
 * for it: answer chooses the class by kind, and valueOf copies the value back out.
 */
#include "host/annotations/tolerance.h"

namespace zynhost {

void Tolerance::fields(Archive& archive) {
  archive(kind, outFormat, isUsers, base, up, down, symbol, axisSymbol, norm, assemblyType, upAngle, downAngle);
  // The range test relies on the enumerators running from deviation to angle. It guards the
  // default branch of answer, which takes what is left for an angle.
  archive.require(kind >= kToleranceDeviation && kind <= kToleranceAngle);
}

HRESULT answer(const std::optional<Tolerance>& tolerance, IKwDbDimTolerance** out) {
  *out = nullptr;
  if (!tolerance) return S_OK;
  switch (tolerance->kind) {
    case kToleranceDeviation:
      return handOut(makeComponent<DeviationTolerance>(*tolerance), out);
    case kToleranceSymbol:
      return handOut(makeComponent<SymbolTolerance>(*tolerance), out);
    case kToleranceAssembly:
      return handOut(makeComponent<AssemblyTolerance>(*tolerance), out);
    default:
      return handOut(makeComponent<AngleTolerance>(*tolerance), out);
  }
}

std::optional<Tolerance> valueOf(IKwDbDimTolerance* object) {
  // A cross-cast: HeldTolerance is a sibling base of the interface, so the cast gives null for
  // foreign objects.
  const auto* held = dynamic_cast<HeldTolerance*>(object);
  return held ? std::optional(held->value) : std::nullopt;
}

}  // namespace zynhost
