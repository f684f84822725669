/*
 * Tests how platform objects are created through the host's locator, and what becomes of
 * references and outputs when that fails. A recording locator stands in for the host: it logs each
 * request as text and answers with one shared component or with a chosen error. After every test
 * the fixture checks the reference counts, so a leak in any creation path shows up even where the
 * test itself looks at something else.
 */
#include "src/core/creation.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <platform/component/class_factory.h>
#include <platform/interfaces/extension_data.h>
#include <platform/interfaces/values.h>
#include <platform/runtime/host_context.h>
#include <zyndb/extension_record.h>
#include <zyndb/line.h>
#include <zyndb/proxy_object.h>

#include "tests/support/bare_component.h"

namespace {

/// Hands out one and the same bare component, or fails, and notes what it is asked.
class RecordingLocator final : public Component<IKwComponentFactoryLocator> {
 public:
  // The log notes only that a class id was asked for, not which one.
  HRESULT CreateByClsid(GUID, int, IUnknown** out) override { return make(L"class id", out); }
  HRESULT CreateByFactoryName(int index, BSTR factory, int, IUnknown** out) override {
    return make(factory, index, out);
  }
  HRESULT CreateByIndex(int index, int, IUnknown** out) override { return make(L"standard", index, out); }
  HRESULT CreateGeometryByIndex(int index, int, IUnknown** out) override { return make(L"geometry", index, out); }
  HRESULT CreateTransactionByIndex(int index, int, IUnknown** out) override { return make(L"transaction", index, out); }

  // A test sets this to a failure code to make all five operations fail.
  HRESULT result = S_OK;
  const Ref<BareComponent> product = makeComponent<BareComponent>();
  std::vector<std::wstring> requests;

 private:
  HRESULT make(const std::wstring& table, int index, IUnknown** out) {
    // Gives entries such as "MechanicalCF 29".
    return make(table + L' ' + std::to_wstring(index), out);
  }
  HRESULT make(const std::wstring& request, IUnknown** out) {
    requests.push_back(request);
    // `detach` hands one counted reference to the caller. On failure the output is not touched, so
    // a change to it could only come from the function under test.
    if (succeeded(result)) *out = Ref<IUnknown>(product).detach();
    return result;
  }
};

class CreationTest : public ::testing::Test {
 protected:
  // The members still exist while this body runs, so the one reference left is the fixture's own.
  // A count of 1 for the locator also shows that the live connection holds no counted reference to
  // it.
  ~CreationTest() override {
    EXPECT_EQ(referencesTo(*locator), 1U);
    EXPECT_EQ(referencesTo(*locator->product), 1U);
  }

  /// Runs one creation function for each of the locator's operations.
  static void expectEachToFailWith(HRESULT expected) {
    const auto other = makeComponent<BareComponent>();
    // The output starts as a valid pointer rather than null, so that both overwriting and clearing
    // it would be noticed.
    IKwZynObject* object = other.get();
    IKwGePoint3d* point = nullptr;
    EXPECT_EQ(createImplByClassIndex(ClassIndex::kLine, &object), expected);
    EXPECT_EQ(createMechanicalImplByClassIndex(MechanicalIndex::kWeld, &object), expected);
    EXPECT_EQ(create3dViewImpl(&object), expected);
    EXPECT_EQ(createTransactionObject(TransactionIndex::kManager, &object), expected);
    EXPECT_EQ(createZynObjectByClsidViaLocator(kXrecordClassId, &object), expected);
    EXPECT_EQ(createPoint3dObject(&point), expected);
    EXPECT_EQ(object, other.get());
  }

  // Must be declared before the connection, whose initializer uses it.
  const Ref<RecordingLocator> locator = makeComponent<RecordingLocator>();
  const HostConnection connection{{locator.get()}};
};

TEST_F(CreationTest, AFailureIsPassedOnAndLeavesTheOutputAlone) {
  locator->result = E_OUTOFMEMORY;
  expectEachToFailWith(E_OUTOFMEMORY);
  EXPECT_EQ(locator->requests, (std::vector<std::wstring>{L"standard 124", L"MechanicalCF 29", L"3DIOCF 0",
                                                          L"transaction 2", L"class id", L"geometry 0"}));
  // While this connection without a host is in place, the locator is not reached: its own answer
  // would still be `E_OUTOFMEMORY`.
  const HostConnection noHost{HostDoors()};
  expectEachToFailWith(E_UNEXPECTED);
}

TEST_F(CreationTest, AnObjectThatLacksTheInterfaceIsLetGo) {
  IKwXDataHolder* holder = nullptr;
  // The bare component is made but does not offer the requested interface. The reference already
  // obtained has to be given back, which the fixture's destructor verifies.
  EXPECT_EQ(createObjectByClsidViaLocator(kXDataHolderClassId, &holder), E_NOINTERFACE);
  // This route does not ask the locator, and nothing is registered for the class.
  EXPECT_EQ(createObjectByClsid(kXDataHolderClassId, &holder), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(holder, nullptr);
}

TEST_F(CreationTest, AClassThatTheLocatorCannotMakeComesFromItsRegistration) {
  const auto registered = makeComponent<BareComponent>();
  const ClassRegistration registration(kXrecordClassId, [&] { return Ref<IUnknown>(registered); });
  // The locator comes first, although a registration for the class exists; only its failure brings
  // the registered object into play.
  EXPECT_EQ(ZynDbXrecord().implementation(), locator->product.get());
  locator->result = E_FAIL;
  EXPECT_EQ(ZynDbXrecord().implementation(), registered.get());
  EXPECT_EQ(referencesTo(*registered), 1U);
}

TEST_F(CreationTest, OnlyTheMakerOfAnObjectAttachesItselfAndAProxyNever) {
  const ZynDbProxyObject proxy;
  // A wrapper around an existing implementation does not attach, nor does the proxy, even though
  // it was built without one.
  const ZynDbLine given(locator->product.get());
  EXPECT_EQ(locator->product->attachments, 0);
  const ZynDbLine maker;
  EXPECT_EQ(locator->product->attachments, 1);
}

}  // namespace
