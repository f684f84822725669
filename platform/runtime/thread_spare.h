#pragma once

#include <utility>

namespace zyn {

/// One object that each thread keeps for its next use, such as a scratch buffer that has grown, or an empty list: what
/// nearly every call would otherwise make and drop. `Owner` holds it, as a `std::unique_ptr` or a `Ref` does.
///
/// `take` hands the spare out, or null while it is out or not made yet; the caller then makes one of its own, and
/// `keep` makes that the spare when the thread keeps none. What `take` handed out goes back with `giveBack`, or stays
/// the caller's with `letGo`. The spare is reached as a plain pointer, without a call, and goes when the thread ends.
template <class Owner>
class ThreadSpare {
 public:
  using Pointer = decltype(std::declval<const Owner&>().get());

  static Pointer take() { return std::exchange(spare_, nullptr); }
  static void giveBack(Pointer spare) { spare_ = spare; }

  /// Takes `made` as the spare when the thread keeps none, and answers whether it did; else `made` stays as it was.
  static bool keep(Owner& made) {
    Kept& held = kept();
    if (held.owner) return false;
    held.owner = std::move(made);
    spare_ = held.owner.get();
    return true;
  }

  /// The owner of the spare that `take` handed out, which is then the thread's no longer.
  static Owner letGo() { return std::move(kept().owner); }

 private:
  struct Kept {
    Kept() = default;
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;
    ~Kept() { spare_ = nullptr; }

    Owner owner;
  };

  static Kept& kept() {
    thread_local Kept held;
    return held;
  }

  [[gnu::tls_model("initial-exec")]] static inline constinit thread_local Pointer spare_ = nullptr;
};

}  // namespace zyn
