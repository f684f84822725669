#pragma once

#include <string_view>
#include <vector>

#include <platform/interfaces/extension_data.h>

#include "host/objects/named.h"
#include "host/objects/named_data.h"
#include "host/objects/stored_list.h"

namespace zynhost {

/// The extension data of one object.
class XDataHolder final : public Implements<NamedItem, IKwXDataHolder> {
 public:
  /// The data of one application.
  struct Section {
    void fields(Archive& archive);
    std::wstring_view application() const { return *nodes.front().text(); }

    /// The first one is the application's name.
    StoredList nodes;
  };

  void fields(Archive& archive) override;

  HRESULT get(BSTR applicationName, resbuf** out) override;
  HRESULT set(const resbuf* list) override;

 private:
  std::vector<Section> sections_;
};

class Xrecord final : public Implements<Named<Object>, IKwDbXrecord> {
 public:
  void fields(Archive& archive) override;

  HRESULT getChain(resbuf** out) override { return answer(nodes_, out); }
  HRESULT setChain(const resbuf* list) override;

 private:
  StoredList nodes_;
};

}  // namespace zynhost
