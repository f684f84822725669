#pragma once

#include <platform/component/unknown.h>

struct IKwZynObject;

/// The form in which a manager takes a transaction.
struct IKwTransaction : IUnknown {
  static constexpr GUID kIid = "BF81443B-7ADC-4D68-B72D-9F99B15A89AF"_guid;
};

/// Answered by the transactions of a host that holds graphics back while they run.
struct IKwTransactionFlush : IUnknown {
  static constexpr GUID kIid = "AE044EF6-04F3-44B7-B035-C5C051F2DF85"_guid;

  virtual HRESULT flush() = 0;
};

/// What `IKwTransactionManager::count` is asked for.
inline constexpr int kCountActiveTransactions = 2;

/// All managers of a thread work on its one stack of transactions.
struct IKwTransactionManager : IUnknown {
  static constexpr GUID kIid = "3C1C7CF1-F30C-46BE-A43F-E6DB71E72A9D"_guid;

  virtual HRESULT start(IKwTransaction* transaction) = 0;
  /// Ends the innermost of the transactions that this manager has started.
  virtual HRESULT end() = 0;
  /// Undoes the innermost transaction, whoever has started it.
  virtual HRESULT abort() = 0;
  virtual HRESULT count(int what, int* out) = 0;
  virtual HRESULT getTopTransaction(IKwZynObject** out) = 0;
};

struct IKwTransactionOwner : IUnknown {
  static constexpr GUID kIid = "71B3D9E4-5A26-4C0F-8E97-D2486F1CA3B5"_guid;

  virtual HRESULT getTransactionManager(IKwZynObject** out) = 0;
};
