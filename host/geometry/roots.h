#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace zynhost::geo {

/// A function's value and derivative at one place.
struct Sample {
  double value = 0;
  double slope = 0;
};

/// The zero of a function that changes sign between `low` and `high`, where it has the two given values. Newton's
/// method finds it, and bisection takes over wherever a step would leave the bracket.
template <class Function>
double rootBetween(const Function& function, double low, double high, double atLow, double atHigh) {
  constexpr int kMostSteps = 64;
  // Each Newton step doubles the correct digits, so one as short as this lands on the zero.
  const double lastStep = (high - low) * 1e-10;
  if (atLow == atHigh || !(low < high)) return low;
  const bool rising = atLow < atHigh;
  double x = low + (high - low) * atLow / (atLow - atHigh);
  for (int step = 0; step < kMostSteps; ++step) {
    const Sample sample = function(x);
    ((sample.value < 0) == rising ? low : high) = x;
    const double next = x - sample.value / sample.slope;
    // A zero passed the wrong way is another one, right at the edge of the bracket.
    if (std::abs(next - x) <= lastStep && (sample.slope > 0) == rising) return std::clamp(next, low, high);
    x = next > low && next < high ? next : (low + high) / 2;
  }
  return x;
}

/// The last place, on the way from `inside` to `outside`, at which a condition still holds.
template <class Condition>
double lastWhere(const Condition& holds, double inside, double outside) {
  constexpr int kHalvings = 44;
  for (int step = 0; step < kHalvings; ++step) {
    const double middle = (inside + outside) / 2;
    (holds(middle) ? inside : outside) = middle;
  }
  return inside;
}

/// A polynomial on [0, 1] by its `N` Bernstein coefficients, which change sign at least as often as it does.
template <std::size_t N>
struct Polynomial {
  std::array<double, N> terms{};

  Sample operator()(double u) const {
    std::array<double, N> row = terms;
    for (std::size_t count = N - 1; count > 1; --count) {
      for (std::size_t i = 0; i < count; ++i) row[i] += (row[i + 1] - row[i]) * u;
    }
    return {row[0] + (row[1] - row[0]) * u, (row[1] - row[0]) * (N - 1)};
  }

  Polynomial<N - 1> derivative() const {
    Polynomial<N - 1> result;
    for (std::size_t i = 0; i + 1 < N; ++i) result.terms[i] = (terms[i + 1] - terms[i]) * (N - 1);
    return result;
  }

  friend Polynomial operator+(Polynomial a, const Polynomial& b) {
    for (std::size_t i = 0; i < N; ++i) a.terms[i] += b.terms[i];
    return a;
  }
  friend Polynomial operator-(Polynomial a, const Polynomial& b) {
    for (std::size_t i = 0; i < N; ++i) a.terms[i] -= b.terms[i];
    return a;
  }

  template <std::size_t M>
  Polynomial<N + M - 1> operator*(const Polynomial<M>& other) const {
    Polynomial<N + M - 1> result;
    for (std::size_t i = 0; i < N; ++i) {
      for (std::size_t j = 0; j < M; ++j) {
        result.terms[i + j] += (terms[i] * kBinomials[i]) * (other.terms[j] * Polynomial<M>::kBinomials[j]);
      }
    }
    for (std::size_t i = 0; i < N + M - 1; ++i) result.terms[i] /= Polynomial<N + M - 1>::kBinomials[i];
    return result;
  }

  /// Visits, in rising order, every place at which the sign changes. The range is what [0, 1] stands for.
  template <class Visitor>
  void forEachRoot(const Visitor& visit, double from = 0, double to = 1) const {
    constexpr double kNarrowest = 1e-12;
    int changes = 0;
    for (std::size_t i = 1; i < N; ++i) changes += (terms[i - 1] < 0) != (terms[i] < 0);
    if (changes == 0) return;
    if (changes == 1) return visit(from + (to - from) * rootBetween(*this, 0, 1, terms.front(), terms.back()));
    if (to - from < kNarrowest) return visit(from);

    Polynomial left;
    Polynomial right = *this;
    for (std::size_t level = 0; level < N; ++level) {
      left.terms[level] = right.terms[0];
      for (std::size_t i = 0; i + level + 1 < N; ++i) right.terms[i] = (right.terms[i] + right.terms[i + 1]) / 2;
    }
    left.forEachRoot(visit, from, (from + to) / 2);
    right.forEachRoot(visit, (from + to) / 2, to);
  }

  static constexpr std::array<double, N> kBinomials = [] {
    std::array<double, N> row{1};
    for (std::size_t i = 1; i < N; ++i) row[i] = row[i - 1] * (N - i) / i;
    return row;
  }();
};

}  // namespace zynhost::geo
