/*
 * Keeps a dimension's tolerance as one plain value and wraps it in component objects, with a class
 * for each kind. An object holds its own copy, so changing it leaves the tolerance it was made
 * from as it was. Getters read single fields of the copy, while the setValues methods build a
 * fresh Tolerance and pass it to assign, which puts back what callers may not change that way. The
 * host gets the result through HeldTolerance, whatever the kind.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <platform/component/implements.h>
#include <platform/interfaces/dim_tolerances.h>

#include "host/objects/answers.h"
#include "host/objects/archive.h"

namespace zynhost {

/// A dimension's tolerance. The fields that its kind has no use for stay zero.
struct Tolerance {
  // The three parts are kept just as they were set, without carrying: 90 minutes stay 90 minutes
  // and do not become 1 degree 30.
  struct Angle {
    void fields(Archive& archive) { archive(degrees, minutes, seconds); }

    std::int16_t degrees = 0;
    std::int16_t minutes = 0;
    std::int16_t seconds = 0;
  };

  void fields(Archive& archive);

  ToleranceKind kind = kToleranceDeviation;
  // The assembly and angle kinds have no parameter for this, so their setValues puts it back to 1.
  std::int16_t outFormat = 1;
  bool isUsers = false;
  double base = 0;
  double up = 0;
  double down = 0;
  /// Of an assembly fit, the hole's.
  std::wstring symbol;
  std::wstring axisSymbol;
  std::int16_t norm = 0;
  std::int16_t assemblyType = 0;
  Angle upAngle;
  Angle downAngle;
};

/// Hands out a new object of the tolerance's kind, or null.
HRESULT answer(const std::optional<Tolerance>& tolerance, IKwDbDimTolerance** out);
/// None for a null object, and for one that this host has not made.
std::optional<Tolerance> valueOf(IKwDbDimTolerance* object);

/// The side of a tolerance object that the host reads.
struct HeldTolerance {
  // This base is no template, so one dynamic_cast to it serves the objects of all kinds.
  Tolerance value;
};

template <class I, ToleranceKind kKind>
class ToleranceObject : public Component<I>, public HeldTolerance {
 public:
  // Without an argument the object starts with its class's kind and defaults elsewhere. A given
  // tolerance is copied as it is, and its kind is not compared with kKind; answer picks the class
  // that matches.
  explicit ToleranceObject(const Tolerance& tolerance = {.kind = kKind}) : HeldTolerance{tolerance} {}

  HRESULT QueryInterface(const GUID& iid, void** out) override {
    // The interface common to all kinds is offered first, and other ids go on to Component<I>.
    return this->template offer<IKwDbDimTolerance>(this, iid, out) ? S_OK : Component<I>::QueryInterface(iid, out);
  }
  HRESULT outFormat(short* out) override { return answer(value.outFormat, out); }
  HRESULT isUserTolerance(VARIANT_BOOL* out) override { return answer(value.isUsers, out); }
  HRESULT setUserTolerance(VARIANT_BOOL on) override {
    // A caller may pass 1 as well as VARIANT_TRUE, which is -1; both count as on.
    value.isUsers = on != VARIANT_FALSE;
    return S_OK;
  }
  // Answers the constant of the class, so the type cannot change during the object's life.
  HRESULT toleranceType(std::int32_t* out) override { return answer(kKind, out); }

 protected:
  // Replaces the whole value, so a field that the caller leaves out falls back to its default. The
  // kind has to be set here because a fresh Tolerance says deviation, and the user flag has to be
  // copied before value is overwritten. With the flag on, setValues(10, 0.2, -0.1, 2) on a
  // deviation gives base 10 and format 2 and leaves the flag on.
  HRESULT assign(Tolerance values) {
    values.kind = kKind;
    values.isUsers = value.isUsers;
    value = std::move(values);
    return S_OK;
  }
};

// The getters that the deviation and symbol kinds share. They need this-> because the base class
// depends on the template parameters.
template <class I, ToleranceKind kKind>
class DeviationsObject : public ToleranceObject<I, kKind> {
 public:
  using ToleranceObject<I, kKind>::ToleranceObject;

  HRESULT baseValue(double* out) override { return answer(this->value.base, out); }
  HRESULT upTolerance(double* out) override { return answer(this->value.up, out); }
  HRESULT downTolerance(double* out) override { return answer(this->value.down, out); }
};

class DeviationTolerance final : public DeviationsObject<IKwDbDimDeviationTolerance, kToleranceDeviation> {
 public:
  using DeviationsObject::DeviationsObject;

  HRESULT setValues(double base, double up, double down, short format) override {
    // The numbers are stored as they come: nothing here checks that up is above down.
    return assign({.outFormat = format, .base = base, .up = up, .down = down});
  }
};

class SymbolTolerance final : public DeviationsObject<IKwDbDimSymbolTolerance, kToleranceSymbol> {
 public:
  using DeviationsObject::DeviationsObject;

  HRESULT symbol(BSTR* out) override { return answer(value.symbol, out); }
  HRESULT setValues(double base, const wchar_t* symbol, double up, double down, short format) override {
    return assign({.outFormat = format, .base = base, .up = up, .down = down, .symbol = orEmpty(symbol)});
  }
};

class AssemblyTolerance final : public ToleranceObject<IKwDbDimAssemblyTolerance, kToleranceAssembly> {
 public:
  using ToleranceObject::ToleranceObject;

  HRESULT baseValue(double* out) override { return answer(value.base, out); }
  HRESULT norm(short* out) override { return answer(value.norm, out); }
  HRESULT holeSymbol(BSTR* out) override { return answer(value.symbol, out); }
  HRESULT axisSymbol(BSTR* out) override { return answer(value.axisSymbol, out); }
  HRESULT assemblyType(short* out) override { return answer(value.assemblyType, out); }
  HRESULT setValues(double base, short norm, const wchar_t* hole, const wchar_t* axis, short type) override {
    // Both symbols are copied into strings of the object. The deviations are not named, so they
    // become zero.
    return assign(
        {.base = base, .symbol = orEmpty(hole), .axisSymbol = orEmpty(axis), .norm = norm, .assemblyType = type});
  }
};

class AngleTolerance final : public ToleranceObject<IKwDbDimAngleTol, kToleranceAngle> {
 public:
  using ToleranceObject::ToleranceObject;

  HRESULT upDegree(short* out) override { return answer(value.upAngle.degrees, out); }
  HRESULT upMinute(short* out) override { return answer(value.upAngle.minutes, out); }
  HRESULT upSecond(short* out) override { return answer(value.upAngle.seconds, out); }
  HRESULT downDegree(short* out) override { return answer(value.downAngle.degrees, out); }
  HRESULT downMinute(short* out) override { return answer(value.downAngle.minutes, out); }
  HRESULT downSecond(short* out) override { return answer(value.downAngle.seconds, out); }
  HRESULT setValues(short upDegree, short upMinute, short upSecond, short downDegree, short downMinute,
                    short downSecond) override {
    // Degrees, minutes and seconds are not checked for range. Since the rest of the value is
    // rebuilt, base becomes zero.
    return assign({.upAngle = {upDegree, upMinute, upSecond}, .downAngle = {downDegree, downMinute, downSecond}});
  }
};

}  // namespace zynhost
