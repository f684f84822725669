#pragma once

#include <platform/export.h>
#include <platform/runtime/resbuf.h>

/// What the C-style functions answer.
inline constexpr int kResultNormal = 5100;
inline constexpr int kResultError = -5001;

/// One node with a zero value, which the caller releases with `zynutRelRb`. Null for a code that needs more than 16
/// bits, and when memory runs out.
ZYN_API resbuf* zynutNewRb(int code);

/// Frees every node of a list, with its strings and binary chunks. A null list gives `kResultError`.
ZYN_API int zynutRelRb(resbuf* list);

/// Makes a list, which the caller releases with `zynutRelRb`, from codes and their values up to a code 0 or
/// `kResValNone`:
///
///     resbuf* list = zynutBuildList(1001, L"MyApp", 1040, 2.5, 1070, 7, 0);
///
/// What follows a code depends on `groupCodeValueType(code)`: a double (never an int) for a real, an int for a short or
/// a long, a wide string or null, a pointer to two longs for a name, to three doubles for a point, or to a `ResBinary`,
/// and nothing for any other kind. Every value is copied.
///
/// Null for an empty list, a code that needs more than 16 bits, a null name, point or chunk, a chunk of negative
/// length, and when memory runs out.
ZYN_API resbuf* zynutBuildList(int code, ...);

/// Prints through the host, and nothing on a thread without one. `%s` and `%c` take wide arguments. Raises
/// `E_INVALIDARG` for a null format, and `E_FAIL` for one that is malformed or holds `%n`.
ZYN_API int zynutPrintf(const wchar_t* format, ...);

/// The point at `distance` from `point`, at its height, in the direction `angle` (radians from the x axis). `result`
/// may be `point` itself.
ZYN_API void zynutPolar(const double point[3], double angle, double distance, double result[3]);
