#pragma once

/// The interface through which a wrapper class answers, for a family base that serves several classes. The family's
/// source file states it for each of them: `template <> struct InterfaceOf<ZynDbDimRough> : Answers<IKwDbDimRough> {};`
template <class Class>
struct InterfaceOf;

template <class I>
struct Answers {
  using Type = I;
};

template <class Class>
using Own = typename InterfaceOf<Class>::Type;
