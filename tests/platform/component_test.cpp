/*
 * Checks identity, reference counting, strings, variants and class registration of the component
 * layer. The object that the tests create sets a flag owned by the test when it is destroyed, so
 * they can tell which release was the last one. That flag is a local declared before whatever
 * holds the object, and has to outlive it.
 */
#include <gtest/gtest.h>

#include <platform/component/bstr.h>
#include <platform/component/class_factory.h>
#include <platform/component/implements.h>
#include <platform/component/variant.h>

namespace {

struct IFirst : IUnknown {
  static constexpr GUID kIid = "11111111-0000-0000-0000-000000000001"_guid;
};
struct ISecond : IUnknown {
  static constexpr GUID kIid = "11111111-0000-0000-0000-000000000002"_guid;
};

class Both final : public Implements<Component<IFirst>, ISecond> {
 public:
  explicit Both(bool& gone) : gone_(gone) {}
  ~Both() override { gone_ = true; }

 private:
  bool& gone_;
};

TEST(Guid, LiteralFillsTheFieldsInWritingOrder) {
  constexpr GUID id = "7587733C-3df6-4C9D-8B08-20AEFFE18291"_guid;
  EXPECT_EQ(id, (GUID{0x7587733C, 0x3DF6, 0x4C9D, {0x8B, 0x08, 0x20, 0xAE, 0xFF, 0xE1, 0x82, 0x91}}));
  EXPECT_FALSE(parseGuid<char>("7587733C-3DF6-4C9D-8B08-20AEFFE1829G"));
}

TEST(Component, HasOneIdentityAndGoesWithItsLastReference) {
  bool gone = false;
  Ref<IFirst> first = makeComponent<Both>(gone);
  Ref<ISecond> second = query<ISecond>(first);
  EXPECT_TRUE(sameObject(first, second));
  EXPECT_FALSE(query<ISecond>(makeComponent<Component<IFirst>>()));

  first = nullptr;
  EXPECT_FALSE(gone);
  second = nullptr;
  EXPECT_TRUE(gone);
}

TEST(Bstr, KeepsItsLengthAndTellsNullFromEmpty) {
  const std::wstring withZero(L"a\0b", 3);
  EXPECT_EQ(Bstr(withZero).view(), withZero);
  EXPECT_EQ(Bstr(static_cast<const wchar_t*>(nullptr)).get(), nullptr);
  EXPECT_STREQ(Bstr(L"").get(), L"");
}

TEST(Variant, EveryCopyKeepsItsObjectAlive) {
  bool gone = false;
  // The references made in this statement end with it, so from here on the variant's own reference
  // keeps the object alive.
  Variant value = Variant::ofDispatch(query<IFirst>(makeComponent<Both>(gone)).get());
  Variant copy = value;
  *value.put() = Variant::ofReal(2.5).detach();
  EXPECT_FALSE(gone);
  copy = value;
  EXPECT_TRUE(gone);
  EXPECT_EQ(copy.get().dblVal, 2.5);
}

TEST(Variant, StringsCompareByCaseAndByTheirWholeLength) {
  // Comparison treats a null string as an empty one, although Bstr itself keeps the two apart.
  EXPECT_EQ(VarBstrCmp(nullptr, Bstr(L"").get()), VARCMP_EQ);
  EXPECT_EQ(VarBstrCmp(Bstr(L"TAG").get(), Bstr(L"tag").get()), VARCMP_LT);
  EXPECT_EQ(VarBstrCmp(Bstr(std::wstring_view(L"a\0b", 3)).get(), Bstr(L"a").get()), VARCMP_GT);
}

TEST(ClassFactory, MakesTheLatestClassThatIsStillRegistered) {
  GUID classId;
  EXPECT_EQ(CLSIDFromString(L"22222222-0000-0000-0000-00000000000A", &classId), E_INVALIDARG);
  ASSERT_EQ(CLSIDFromString(L"{22222222-0000-0000-0000-00000000000A}", &classId), S_OK);

  bool gone = false;
  Ref<ISecond> object;
  {
    const ClassRegistration both("22222222-0000-0000-0000-00000000000A"_guid,
                                 [&gone] { return query<IUnknown>(makeComponent<Both>(gone)); });
    {
      const ClassRegistration later(classId, [] { return makeComponent<Component<IFirst>>(); });
      // The later class has only IFirst. Its failure is what the caller gets; the earlier
      // registration is not tried instead.
      EXPECT_EQ(createInstance(classId, object.put()), E_NOINTERFACE);
    }
    EXPECT_EQ(createInstance(classId, object.put()), S_OK);
    EXPECT_TRUE(object && !gone);
  }
  // Both registrations have ended with their scopes. The failing call also empties the reference
  // it was given, which was the last one to the object.
  EXPECT_EQ(createInstance(classId, object.put()), REGDB_E_CLASSNOTREG);
  EXPECT_TRUE(!object && gone);
}

}  // namespace
