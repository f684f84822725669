/*
 * Keeps a wrapper's saved data in memory as a byte stream and writes object references into
 * streams. On a `RecordStream` a reference becomes a link in the record and its place goes into
 * the bytes, so neither half can be read without the other. Reading and writing share one
 * position, so what was just written is read back only after a `Seek`.
 */
#include "host/objects/wrapper_record.h"

#include <algorithm>

#include <platform/interfaces/database.h>

namespace zynhost {

HRESULT RecordStream::Read(void* bytes, std::uint32_t count, std::uint32_t* read) {
  // The subtraction needs a position within the bytes, which `Read`, `Write` and `Seek` keep.
  const auto available = static_cast<std::uint32_t>(std::min<std::size_t>(count, record_.bytes.size() - position_));
  std::copy_n(record_.bytes.data() + position_, available, static_cast<std::uint8_t*>(bytes));
  position_ += available;
  if (read) *read = available;
  return available == count ? S_OK : S_FALSE;
}

HRESULT RecordStream::Write(const void* bytes, std::uint32_t count, std::uint32_t* written) {
  // The larger size is taken so that overwriting in the middle cuts nothing off: with 10 bytes, 2
  // written at 4 leave 10, and 4 written at 9 make 13.
  record_.bytes.resize(std::max(record_.bytes.size(), position_ + count));
  std::copy_n(static_cast<const std::uint8_t*>(bytes), count, record_.bytes.data() + position_);
  position_ += count;
  if (written) *written = count;
  return S_OK;
}

HRESULT RecordStream::Seek(std::int64_t offset, STREAM_SEEK origin, std::uint64_t* position) {
  const std::size_t size = record_.bytes.size();
  const std::size_t from = origin == STREAM_SEEK_SET ? 0 : origin == STREAM_SEEK_CUR ? position_ : size;
  // A place before the start wraps round to one beyond the end.
  const std::size_t place = from + static_cast<std::size_t>(offset);
  // The end itself is a valid place, from which `Write` appends.
  if (place > size) return E_INVALIDARG;
  position_ = place;
  if (position) *position = place;
  return S_OK;
}

HRESULT IdStreamer::setObject(IKwDbObject* object) {
  // Null clears the reference. An object of another kind clears it too, but is reported.
  object_ = as<Object>(object);
  return object && !object_ ? E_INVALIDARG : S_OK;
}

HRESULT IdStreamer::write(int, IStream* stream, int) {
  if (!stream) return E_POINTER;
  std::int32_t number = 0;
  if (auto* own = dynamic_cast<RecordStream*>(stream); own && object_) {
    own->record().links.emplace_back(object_);
    // Taken after the link is added, so the first is 1 and 0 stays free for no object.
    number = static_cast<std::int32_t>(own->record().links.size());
  } else if (object_) {
    number = object_->handle();
  }
  std::uint32_t written = 0;
  return succeeded(stream->Write(&number, sizeof number, &written)) && written == sizeof number ? S_OK : E_FAIL;
}

HRESULT IdStreamer::read(int, IStream* stream, IKwDatabase* database) {
  object_ = nullptr;
  std::int32_t number = 0;
  std::uint32_t read = 0;
  // A short read returns S_FALSE, which is no failure, so the count is compared as well.
  if (!stream || failed(stream->Read(&number, sizeof number, &read)) || read != sizeof number) return E_FAIL;
  if (number == 0) return S_OK;

  if (auto* own = dynamic_cast<RecordStream*>(stream)) {
    // A negative number turns into a huge place here and fails the range check.
    const auto place = static_cast<std::size_t>(number) - 1;
    if (place >= own->record().links.size()) return E_FAIL;
    return setObject(own->record().links[place].get());
  }
  ZynDbStub* stub = nullptr;
  if (const auto drawing = query<IKwHostDatabase>(database)) drawing->objectByHandle(number, &stub);
  return setObject(zyn::readStub(stub).core);
}

}  // namespace zynhost
