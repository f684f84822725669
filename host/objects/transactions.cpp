#include "host/objects/transactions.h"

#include <algorithm>

#include "host/objects/answers.h"
#include "host/objects/session.h"
#include "host/objects/tree.h"

namespace zynhost {
namespace {

/// Runs an action on the calling thread's stack. It answers whether it has done its work.
template <class Action>
HRESULT onStack(Action action) {
  Session* session = Session::current();
  return session && action(session->transactions()) ? S_OK : E_UNEXPECTED;
}

}  // namespace

Transaction::~Transaction() {
  if (stack_) stack_->started_.erase(this);
}

HRESULT TransactionManager::start(IKwTransaction* transaction) {
  Transaction* own = as<Transaction>(transaction);
  if (!own) return E_INVALIDARG;
  return onStack([&](TransactionStack& stack) {
    stack.start(*own, this);
    return true;
  });
}

HRESULT TransactionManager::end() {
  return onStack([&](TransactionStack& stack) { return stack.endLastStartedBy(this); });
}

HRESULT TransactionManager::abort() {
  return onStack([](TransactionStack& stack) { return stack.abortTop(); });
}

HRESULT TransactionManager::count(int what, int* out) {
  if (what != kCountActiveTransactions) return E_INVALIDARG;
  return onStack([&](TransactionStack& stack) { return succeeded(answer(stack.activeCount(), out)); });
}

HRESULT TransactionManager::getTopTransaction(IKwZynObject** out) {
  return onStack([&](TransactionStack& stack) { return succeeded(handOut(stack.top(), out)); });
}

int TransactionStack::activeCount() const {
  const auto isActive = [](const Level& level) { return !level.hasEnded; };
  return static_cast<int>(std::count_if(levels_.begin(), levels_.end(), isActive));
}

void TransactionStack::start(Transaction& transaction, TransactionManager* starter) {
  started_.insert(&transaction);
  transaction.stack_ = this;
  levels_.push_back({&transaction, starter});
  journal_.begin();
}

bool TransactionStack::finishTop(bool (Journal::*finish)()) {
  if (!(journal_.*finish)()) return false;
  levels_.pop_back();
  dropEndedLevels();
  return true;
}

bool TransactionStack::endLastStartedBy(const TransactionManager* starter) {
  const auto isOwn = [&](const Level& level) { return !level.hasEnded && level.starter.get() == starter; };
  const auto own = std::find_if(levels_.rbegin(), levels_.rend(), isOwn);
  if (own == levels_.rend()) return false;
  own->hasEnded = true;
  dropEndedLevels();
  return true;
}

void TransactionStack::dropEndedLevels() {
  for (; !levels_.empty() && levels_.back().hasEnded; levels_.pop_back()) journal_.commit();
}

void TransactionStack::shutDown() {
  while (endTop()) {
  }
  while (!started_.empty()) {
    const Ref<Transaction> transaction = started_.extract(started_.begin()).value();
    transaction->stack_ = nullptr;
    Tree::deleteWrappers(*transaction);
  }
}

}  // namespace zynhost
