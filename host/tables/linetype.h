#pragma once

#include <string>
#include <vector>

#include "host/tables/table.h"

namespace zynhost {

class Linetype final : public Implements<Record, IKwDbLinetypeTableRecord> {
 public:
  static constexpr const wchar_t* kByLayer = L"ByLayer";
  static constexpr const wchar_t* kByBlock = L"ByBlock";
  static constexpr const wchar_t* kContinuous = L"Continuous";

  void fields(Archive& archive) override;
  TableId homeTable() const override { return TableId::kLinetypes; }

  const std::vector<float>& dashes() const { return dashes_; }

  HRESULT getComments(BSTR* out) override { return answer(comments_, out); }
  HRESULT setComments(BSTR comments) override { return change(comments_, comments); }
  HRESULT getDashCount(int* out) override { return answer(static_cast<int>(dashes_.size()), out); }
  HRESULT readDashes(float* dashes, int* count) override;
  HRESULT writeDashes(const float* dashes, int count) override;

 private:
  std::wstring comments_;
  std::vector<float> dashes_;
};

class LinetypeTable final : public Implements<Table, IKwDbLinetypeTable> {
 public:
  HRESULT getContinuous(IKwDbLinetypeTableRecord** out) override { return getRecordByName(Linetype::kContinuous, out); }
  HRESULT getRecordByName(const wchar_t* name, IKwDbLinetypeTableRecord** out) override {
    return handOut(as<Linetype>(findLive(orEmpty(name))), out);
  }
  /// A bare file name that is not in the current folder is looked for among the host's support files.
  HRESULT loadFromFile(BSTR name, BSTR fileName) override;
};

}  // namespace zynhost
