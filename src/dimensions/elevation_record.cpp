// The elevation mark's record on a stream. Drawings hold it, so not a byte of it may change.

#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>

#include <platform/component/stream.h>
#include <platform/interfaces/database.h>
#include <platform/interfaces/wrapper_data.h>
#include <platform/text/unicode.h>
#include <zyndb/database.h>
#include <zyndb/elevation.h>

#include "src/core/access.h"
#include "src/core/creation.h"

namespace {

static_assert(std::endian::native == std::endian::little, "numbers are filed as they lie in memory");

constexpr std::int32_t kFirstVersionWithScale = 16;
constexpr std::uint32_t kMostTextBytes = 1 << 20;
constexpr std::uint32_t kUnitSize = sizeof(char16_t);

template <class T>
concept Number = std::is_arithmetic_v<T>;

std::int32_t versionOf(IStream* stream) {
  return fetchValue(query<IKwVersionedStream>(stream), &IKwVersionedStream::version);
}

// Each `field` answers whether it succeeded.

struct Writer {
  IStream* stream;

  bool bytes(const void* data, std::uint32_t count) const {
    std::uint32_t written = 0;
    return stream && succeeded(stream->Write(data, count, &written)) && written == count;
  }
  bool field(Number auto number) const { return bytes(&number, sizeof number); }
  bool field(const ZynCmColor& color) const { return field(static_cast<std::uint32_t>(color.color())); }
  bool field(const ZynGePoint3d& point) const { return field(point.x) && field(point.y); }

  bool field(const std::wstring& text) const {
    const std::u16string units = zyn::toUtf16(text).substr(0, kMostTextBytes / kUnitSize - 1);
    const auto count = static_cast<std::uint32_t>((units.size() + 1) * kUnitSize);
    return field(count) && bytes(units.c_str(), count);
  }

  bool field(ZynDbObjectId id) const {
    const auto streamer = createIdStreamer();
    return streamer && succeeded(streamer->setObject(coreOf(id))) && succeeded(streamer->write(0, stream, 0));
  }
};

struct Reader {
  IStream* stream;
  Ref<IKwDatabase> database;

  bool bytes(void* data, std::uint32_t count) const {
    std::uint32_t read = 0;
    return stream && succeeded(stream->Read(data, count, &read)) && read == count;
  }
  bool field(Number auto& number) const { return bytes(&number, sizeof number); }
  bool field(ZynGePoint3d& point) const { return field(point.x) && field(point.y); }

  bool field(bool& flag) const {
    std::uint8_t byte = 0;
    if (!field(byte) || byte > 1) return false;
    flag = byte == 1;
    return true;
  }

  bool field(ZynCmColor& color) const {
    std::uint32_t word = 0;
    return field(word) && color.setColor(word) == Plenk::kOk;
  }

  /// After a failure the stream stands where the text began.
  bool field(std::wstring& text) const {
    std::uint64_t start = 0;
    const bool canGoBack = succeeded(stream->Seek(0, STREAM_SEEK_CUR, &start));
    if (countedText(text)) return true;
    if (canGoBack) stream->Seek(static_cast<std::int64_t>(start), STREAM_SEEK_SET, nullptr);
    return false;
  }

  bool countedText(std::wstring& text) const {
    std::uint32_t count = 0;
    if (!field(count) || count % kUnitSize != 0 || count > kMostTextBytes) return false;
    std::u16string units(count / kUnitSize, u'\0');
    if (count != 0) {
      if (!bytes(units.data(), count) || units.back() != u'\0') return false;
      units.pop_back();
    }
    text = zyn::fromUtf16(units);
    return true;
  }

  bool field(ZynDbObjectId& id) const {
    const auto streamer = createIdStreamer();
    if (!streamer || failed(streamer->read(0, stream, database.get()))) return false;
    if (const auto object = fetch(streamer, &IKwIdStreamer::getObject)) id = idOf(object);
    return true;
  }
};

}  // namespace

template <class Filer>
bool ZynDbDimElevation::Data::file(Filer& filer, std::int32_t streamVersion) {
  const auto fields = [&](auto&... each) { return (filer.field(each) && ...); };
  return fields(RecordVersion, Direction, Manner, TxtHeight, TxtColor, SymbolHeight, SymbolColor, Value, TxtStyle) &&
         fields(Override, Prec, BasePt, AngPt1, AngPt2, EndPt, BendPt, OriPt, TxtPt) &&
         (streamVersion < kFirstVersionWithScale || fields(Scale));
}

Plenk::ErrorStatus ZynDbDimElevation::saveData(ZynDbDatabase*, IStream* stream) {
  const Writer writer{stream};
  return data_.file(writer, versionOf(stream)) ? Plenk::kOk : Plenk::kSaveFailed;
}

Plenk::ErrorStatus ZynDbDimElevation::loadData(ZynDbDatabase* database, IStream* stream) {
  const Reader reader{stream, implementationAs<IKwDatabase>(database)};
  Data loaded = data_;
  if (!loaded.file(reader, versionOf(stream))) return Plenk::kInvalidInput;
  // The named data may have been loaded too.
  loaded.PaperScale = 1;
  loaded.PaperScaleKnown = false;
  changing() = loaded;
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbDimElevation::WritePoint(IStream* stream, const ZynGePoint3d& point) {
  return Writer{stream}.field(point) ? Plenk::kOk : Plenk::kSaveFailed;
}

Plenk::ErrorStatus ZynDbDimElevation::ReadPoint(IStream* stream, ZynGePoint3d& point) {
  ZynGePoint3d read = point;
  if (!Reader{stream, nullptr}.field(read)) return Plenk::kInvalidInput;
  point = read;
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbDimElevation::updateRelation(ZynDbDatabase* database, unsigned long handleMap) {
  if (!database || handleMap == 0) return Plenk::kInvalidInput;
  const ZynDbObjectId style = data_.TxtStyle;
  if (style.isNull()) return Plenk::kReferenceMissing;
  const auto target = unchecked<IKwHostDatabase>(*database);
  if (!target) return target.failure();

  // NOLINTNEXTLINE(performance-no-int-to-ptr): the form in which the host passes the map
  const auto& handles = *reinterpret_cast<const std::map<std::int32_t, std::int32_t>*>(handleMap);
  if (const auto mapped = handles.find(style.stub().handle); mapped != handles.end()) {
    ZynDbStub* counterpart = nullptr;
    target->objectByHandle(mapped->second, &counterpart);
    SetTxtStyle(counterpart);
  } else {
    SetTxtStyle(database->textstyle());
  }
  return Plenk::kOk;
}
