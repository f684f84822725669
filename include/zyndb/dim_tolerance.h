#pragma once

#include <optional>
#include <string>

#include <platform/export.h>
#include <platform/runtime/error_status.h>

/// A dimension's tolerance, as a plain value: changing it changes no dimension until it is given to
/// `ZynDbDimension::setDimensionTolerance`. A value owns its texts, and so does each of its copies. A getter of a text
/// answers a copy that the caller frees with `delete[]`, or null when there is none; a setter refuses a null text with
/// `kInvalidInput`.
class ZYN_API CKwDbDimensionTolerance {
 public:
  virtual ~CKwDbDimensionTolerance() = default;

  /// 0 for deviations, 1 for deviations with a symbol, 2 for an assembly fit and 3 for an angle.
  virtual int toleranceType() const = 0;

  /// A code that a dimension keeps with the two kinds that have deviations.
  short outFormat() const { return outFormat_; }
  Plenk::ErrorStatus setOutFormat(short format) { return store(outFormat_, format); }
  /// Whether the values are the user's own rather than a standard's. A dimension keeps it as 0 or 1.
  int isUserTolerance() const { return userTolerance_; }
  Plenk::ErrorStatus setUserTolerance(int isUsers) { return store(userTolerance_, isUsers); }

 protected:
  using Text = std::optional<std::wstring>;

  explicit CKwDbDimensionTolerance(short outFormat = 1) : outFormat_(outFormat) {}
  CKwDbDimensionTolerance(const CKwDbDimensionTolerance&) = default;
  CKwDbDimensionTolerance& operator=(const CKwDbDimensionTolerance&) = default;

  template <class T>
  static Plenk::ErrorStatus store(T& field, T value) {
    field = value;
    return Plenk::kOk;
  }
  static Plenk::ErrorStatus store(Text& field, const wchar_t* text);
  static wchar_t* copyOf(const Text& text);

 private:
  short outFormat_;
  int userTolerance_ = 0;
};

/// A nominal size with an upper and a lower deviation. Both have their sign: 10 +0.02/-0.01 has the lower one -0.01.
class ZYN_API CKwDbDimDeviationToleranceBase : public CKwDbDimensionTolerance {
 public:
  double baseValue() const { return baseValue_; }
  Plenk::ErrorStatus setBaseValue(double value) { return store(baseValue_, value); }
  double upTolerance() const { return upTolerance_; }
  Plenk::ErrorStatus setUpTolerance(double deviation) { return store(upTolerance_, deviation); }
  double downTolerance() const { return downTolerance_; }
  Plenk::ErrorStatus setDownTolerance(double deviation) { return store(downTolerance_, deviation); }

 protected:
  explicit CKwDbDimDeviationToleranceBase(double baseValue = 0, double upTolerance = 0, double downTolerance = 0,
                                          short outFormat = 1);

 private:
  double baseValue_;
  double upTolerance_;
  double downTolerance_;
};

/// The deviations alone. They are shown stacked, or behind a ± where they are equal and opposite.
class ZYN_API CKwDbDimDeviationTolerance : public CKwDbDimDeviationToleranceBase {
 public:
  CKwDbDimDeviationTolerance(double baseValue, double upTolerance, double downTolerance, short outFormat);

  int toleranceType() const override;
};

/// A tolerance class such as H7, followed by its deviations unless both are zero.
class ZYN_API CKwDbDimSymbolTolerance : public CKwDbDimDeviationToleranceBase {
 public:
  CKwDbDimSymbolTolerance(double baseValue, const wchar_t* symbol, double upTolerance, double downTolerance,
                          short outFormat);

  int toleranceType() const override;
  wchar_t* symbol() const { return copyOf(symbol_); }
  Plenk::ErrorStatus setSymbol(const wchar_t* symbol) { return store(symbol_, symbol); }

 private:
  Text symbol_;
};

/// The fit of a hole and its shaft, such as H7/g6. The norm and the assembly type are codes that a dimension keeps.
class ZYN_API CKwDbDimAssemblyTolerance : public CKwDbDimensionTolerance {
 public:
  CKwDbDimAssemblyTolerance(double baseValue, short norm, const wchar_t* holeSymbol, const wchar_t* axisSymbol,
                            short assemblyType);

  int toleranceType() const override;
  double baseValue() const { return baseValue_; }
  Plenk::ErrorStatus setBaseValue(double value) { return store(baseValue_, value); }
  short norm() const { return norm_; }
  Plenk::ErrorStatus setNorm(short norm) { return store(norm_, norm); }
  wchar_t* holeSymbol() const { return copyOf(holeSymbol_); }
  Plenk::ErrorStatus setHoleSymbol(const wchar_t* symbol) { return store(holeSymbol_, symbol); }
  wchar_t* axisSymbol() const { return copyOf(axisSymbol_); }
  Plenk::ErrorStatus setAxisSymbol(const wchar_t* symbol) { return store(axisSymbol_, symbol); }
  short assemblyType() const { return assemblyType_; }
  Plenk::ErrorStatus setAssemblyType(short type) { return store(assemblyType_, type); }

 private:
  double baseValue_;
  short norm_;
  Text holeSymbol_;
  Text axisSymbol_;
  short assemblyType_;
};

/// The two deviations of an angle. A deviation is negative when one of its three parts is.
class ZYN_API CKwDbDimAngleTol : public CKwDbDimensionTolerance {
 public:
  CKwDbDimAngleTol(short upDegree, short upMinute, short upSecond, short downDegree, short downMinute,
                   short downSecond);

  int toleranceType() const override;
  short upDegree() const { return upDegree_; }
  Plenk::ErrorStatus setUpDegree(short degrees) { return store(upDegree_, degrees); }
  short upMinute() const { return upMinute_; }
  Plenk::ErrorStatus setUpMinute(short minutes) { return store(upMinute_, minutes); }
  short upSecond() const { return upSecond_; }
  Plenk::ErrorStatus setUpSecond(short seconds) { return store(upSecond_, seconds); }
  short downDegree() const { return downDegree_; }
  Plenk::ErrorStatus setDownDegree(short degrees) { return store(downDegree_, degrees); }
  short downMinute() const { return downMinute_; }
  Plenk::ErrorStatus setDownMinute(short minutes) { return store(downMinute_, minutes); }
  short downSecond() const { return downSecond_; }
  Plenk::ErrorStatus setDownSecond(short seconds) { return store(downSecond_, seconds); }

 private:
  short upDegree_;
  short upMinute_;
  short upSecond_;
  short downDegree_;
  short downMinute_;
  short downSecond_;
};
