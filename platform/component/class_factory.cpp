#include <pthread.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <platform/component/bstr.h>
#include <platform/component/class_factory.h>

namespace {

class ClassTable;
ClassTable& classTable();

class ClassTable {
 public:
  /// Each application adds its classes as it starts, so a fork may come while another thread holds the lock.
  ClassTable() {
    ::pthread_atfork([] { classTable().mutex_.lock(); }, [] { classTable().mutex_.unlock(); },
                     [] { classTable().mutex_.unlock(); });
  }

  struct Entry {
    const ClassRegistration* registration;
    GUID classId;
    ClassRegistration::Create create;
  };

  void add(Entry entry) {
    const std::lock_guard lock(mutex_);
    entries_.push_back(std::move(entry));
  }

  void remove(const ClassRegistration* registration) {
    const std::lock_guard lock(mutex_);
    std::erase_if(entries_, [registration](const Entry& entry) { return entry.registration == registration; });
  }

  /// A copy, so that it runs outside the lock and may itself create objects.
  ClassRegistration::Create find(const GUID& classId) {
    const std::lock_guard lock(mutex_);
    const auto found = std::find_if(entries_.rbegin(), entries_.rend(),
                                    [&classId](const Entry& entry) { return entry.classId == classId; });
    return found != entries_.rend() ? found->create : nullptr;
  }

 private:
  std::mutex mutex_;
  std::vector<Entry> entries_;
};

ClassTable& classTable() {
  static ClassTable table;
  return table;
}

std::optional<GUID> parseBracedGuid(std::wstring_view text) {
  if (!text.starts_with(L'{') || !text.ends_with(L'}')) return std::nullopt;
  return parseGuid(text.substr(1, text.size() - 2));
}

}  // namespace

HRESULT CLSIDFromString(const wchar_t* text, GUID* classId) {
  if (!classId) return E_POINTER;
  const std::optional<GUID> parsed = parseBracedGuid(orEmpty(text));
  *classId = parsed.value_or(GUID());
  return parsed ? S_OK : E_INVALIDARG;
}

HRESULT CoCreateInstance(const GUID& classId, IUnknown* outer, std::uint32_t context, const GUID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (outer) return E_INVALIDARG;

  const ClassRegistration::Create create = classTable().find(classId);
  if (!create || !(context & CLSCTX_INPROC_SERVER)) return REGDB_E_CLASSNOTREG;
  const Ref<IUnknown> object = create();
  return object ? object->QueryInterface(iid, out) : E_FAIL;
}

ClassRegistration::ClassRegistration(const GUID& classId, Create create) {
  classTable().add({this, classId, std::move(create)});
}

ClassRegistration::~ClassRegistration() { classTable().remove(this); }
