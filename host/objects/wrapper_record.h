#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <platform/component/stream.h>
#include <platform/interfaces/wrapper_data.h>

#include "host/objects/answers.h"
#include "host/objects/object.h"

namespace zynhost {

/// What a wrapper's `saveData` has written, as a field. The objects that it names are links like any other, so purging,
/// copying between drawings and saving see them; the bytes hold only their places among `links`.
struct WrapperRecord {
  void fields(Archive& archive) { archive(bytes, links); }

  std::vector<std::uint8_t> bytes;
  std::vector<Link<Object>> links;
};

class RecordStream final : public Implements<Component<IStream>, IKwVersionedStream> {
 public:
  static constexpr std::int32_t kVersion = 16;

  explicit RecordStream(WrapperRecord record = {}) : record_(std::move(record)) {}

  WrapperRecord& record() { return record_; }

  HRESULT Read(void* bytes, std::uint32_t count, std::uint32_t* read) override;
  HRESULT Write(const void* bytes, std::uint32_t count, std::uint32_t* written) override;
  /// Fails for a place outside the bytes.
  HRESULT Seek(std::int64_t offset, STREAM_SEEK origin, std::uint64_t* position) override;
  HRESULT version(std::int32_t* out) override { return answer(kVersion, out); }

 private:
  WrapperRecord record_;
  std::size_t position_ = 0;
};

/// Writes four bytes: 0 for no object, on a `RecordStream` the link's place from 1 on, and on any other the handle.
class IdStreamer final : public Component<IKwIdStreamer> {
 public:
  HRESULT read(int, IStream* stream, IKwDatabase* database) override;
  HRESULT write(int, IStream* stream, int) override;
  HRESULT setObject(IKwDbObject* object) override;
  HRESULT getObject(IKwDbObject** out) override { return handOut(object_, out); }

 private:
  Ref<Object> object_;
};

}  // namespace zynhost
