#include <utility>

#include <platform/interfaces/locator.h>
#include <platform/runtime/host_context.h>

namespace {

// Asked for on nearly every call, so it is reached straight from the thread's pointer rather than through a call to the
// loader. The few words that the layers keep this way fit the room that the system keeps for a library loaded late.
[[gnu::tls_model("initial-exec")]] constinit thread_local HostDoors threadDoors;

}  // namespace

unsigned long GetCurrentThreadId() { return reinterpret_cast<unsigned long>(&threadDoors); }

CZynContextData* CZynGlobalData::GetZynContext(unsigned long threadId) {
  return threadId == GetCurrentThreadId() ? threadDoors.context : nullptr;
}

CZynJobCenter* CZynGlobalData::GetZynJobCenter() { return threadDoors.jobCenter; }

int CKwGlobalData::GetQFAB(IUnknown** out) {
  IKwComponentFactoryLocator* locator = threadDoors.locator;
  if (!locator) return 0;
  locator->AddRef();
  *out = locator;
  return 1;
}

GUID CKwGlobalData::GetKwAppID() { return "5B0C6E1A-72D4-4F39-9A61-3E8D20C47B15"_guid; }

GUID CKwGlobalData::GetPqAppID() { return "C93F18D7-0B5E-4A82-B7C4-61F5A9E3D208"_guid; }

void ZynUpdateUI(std::uint32_t settings) {
  if (threadDoors.context) threadDoors.context->UpdateUI(settings);
}

HostConnection::HostConnection(const HostDoors& doors) : previous_(std::exchange(threadDoors, doors)) {}

HostConnection::~HostConnection() { threadDoors = previous_; }

HostDoors HostConnection::current() { return threadDoors; }
