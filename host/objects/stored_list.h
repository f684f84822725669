#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <platform/runtime/resbuf.h>

#include "host/objects/archive.h"

namespace zynhost {

/// A node of a result-buffer list, as a field. The words of a name are two numbers, which the host never follows.
class StoredNode {
 public:
  /// Nothing for a chunk of negative length or without its bytes.
  static std::optional<StoredNode> of(const resbuf& node);

  void fields(Archive& archive);
  [[nodiscard]] bool appendTo(zyn::ResbufList& list) const;

  int code() const { return code_; }
  const std::optional<std::wstring>& text() const { return text_; }

 private:
  // The code tells which of the others is in use.
  std::int16_t code_ = 0;
  resbuf::Value plain_{};
  std::optional<std::wstring> text_;
  std::vector<char> chunk_;
};

using StoredList = std::vector<StoredNode>;

/// Nothing when one of the nodes cannot be stored.
std::optional<StoredList> storedListOf(const resbuf* list);
/// Hands out a copy, which is null for an empty list.
HRESULT answer(const StoredList& nodes, resbuf** out);

}  // namespace zynhost
