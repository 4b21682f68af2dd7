#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "KyrBaseUnknown_WR.h"
#include "KyrDictionary.h"
#include "KyrLibraryLoader.h"
#include "KyrError.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"
#include "KyrSmartPtr.h"
#include "VelmoraTest.h"

// A small module of its own: two interfaces implemented by one extension of "OmTestType", a third by an
// extension of the parent type, and an implementation class that answers an interface itself.
namespace {
const KyrIID IID_OmITestA = {0x1a2b3c4d, 0x0001, 0x0001, {1, 2, 3, 4, 5, 6, 7, 8}};
const KyrIID IID_OmITestB = {0x1a2b3c4d, 0x0001, 0x0002, {1, 2, 3, 4, 5, 6, 7, 8}};
const KyrIID IID_OmITestParent = {0x1a2b3c4d, 0x0001, 0x0003, {1, 2, 3, 4, 5, 6, 7, 8}};
const KyrIID IID_OmITestNobody = {0x1a2b3c4d, 0x0001, 0x0004, {1, 2, 3, 4, 5, 6, 7, 8}};
const KyrIID IID_OmITestChild = {0x1a2b3c4d, 0x0001, 0x0005, {1, 2, 3, 4, 5, 6, 7, 8}};
}  // namespace

class OmITestA : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

  public:
    virtual int Counter() = 0;
    virtual void Bump() = 0;
};
class OmITestB : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

  public:
    virtual int CounterSeenByB() = 0;
};
class OmITestParent : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

  public:
    virtual int Answer() = 0;
};
class OmITestNobody : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
KyrImplementInterface(OmITestA, IID_OmITestA);
KyrImplementInterface(OmITestB, IID_OmITestB);
KyrImplementInterface(OmITestParent, IID_OmITestParent);
KyrImplementInterface(OmITestNobody, IID_OmITestNobody);
// An interface derived from another: registered alone, it answers its base too.
class OmITestChild : public virtual OmITestParent {
    KyrDeclareInterface;

  public:
    virtual int ChildAnswer() = 0;
};
KyrImplementDerivedInterface(OmITestChild, IID_OmITestChild, OmITestParent);
typedef KyrSmartPtr<OmITestChild> OmITestChild_var;
typedef KyrSmartPtr<OmITestA> OmITestA_var;
typedef KyrSmartPtr<OmITestB> OmITestB_var;
typedef KyrSmartPtr<OmITestParent> OmITestParent_var;
typedef KyrSmartPtr<OmITestNobody> OmITestNobody_var;

class OmETestBoth : public OmITestA, public OmITestB {
    KyrDeclareClass;

  public:
    int Counter() override { return _count; }
    void Bump() override { ++_count; }
    int CounterSeenByB() override { return _count; }
    HRESULT ChangeComponentState(int oldState, int newState, const KyrBaseUnknown* context) override {
        changes.push_back({oldState, newState});
        seenContext = context;
        return KyrBaseUnknown::ChangeComponentState(oldState, newState, context);
    }

    std::vector<std::pair<int, int>> changes;
    const KyrBaseUnknown* seenContext = nullptr;

  private:
    int _count = 0;
};
KyrImplementClass(OmETestBoth, DataExtension, KyrBaseUnknown, OmTestType);

class OmETestParent : public OmITestParent {
    KyrDeclareClass;

  public:
    int Answer() override { return 42; }
};
KyrImplementClass(OmETestParent, CodeExtension, KyrBaseUnknown, OmTestParentType);

class OmTestImpl : public OmITestParent {
    KyrDeclareClass;

  public:
    int Answer() override { return 7; }
};
KyrImplementClass(OmTestImpl, Implementation, KyrBaseUnknown, KyrNull);

class OmETestChild : public OmITestChild {
    KyrDeclareClass;

  public:
    int Answer() override { return 5; }
    int ChildAnswer() override { return 6; }
};
KyrImplementClass(OmETestChild, CodeExtension, KyrBaseUnknown, OmTestChildType);

// A host object with a late type.
class OmTestHostObject : public KyrBaseUnknown {
  public:
    explicit OmTestHostObject(const char* type) : _type(type) {}
    const char* GetLateType() const override { return _type; }

  private:
    const char* _type;
};

namespace {
const KyrRegModule* TestModules(size_t* count) {
    static const KyrRegEntry entries[] = {
        KyrTIEEntry(OmITestA, OmETestBoth, "OmTestType"),
        KyrBOAEntry(OmITestB, OmETestBoth, "OmTestType"),
        KyrTIEEntry(OmITestParent, OmETestParent, "OmTestParentType"),
        KyrBOAEntry(OmITestParent, OmTestImpl, "OmTestImpl"),
        KyrCreationEntry(OmTestImpl),
        KyrInterfaceEntry(OmITestA),
        KyrTIEEntry(OmITestChild, OmETestChild, "OmTestChildType"),
    };
    static const KyrRegModule modules[] = {{"OmTestModule", entries, sizeof entries / sizeof entries[0]}};
    *count = 1;
    return modules;
}
}  // namespace

class ObjectModelerTest : public VelmoraTest {
  protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        KyrLibraryLoader::LoadLinked("OmTestLibrary", &TestModules);
        KyrDictionary::SetLateTypeParent("OmTestType", "OmTestParentType");
    }
};

TEST_F(ObjectModelerTest, ExtensionAnswersForTheObjectItExtends) {
    auto* object = new OmTestHostObject("OmTestType");
    {
        OmITestA_var a(static_cast<KyrBaseUnknown*>(object));
        ASSERT_TRUE(a != nullptr);
        EXPECT_EQ(object, a->GetImpl());
        EXPECT_STREQ("OmETestBoth", a->ClassName());
        // A query from the extension reaches the object's other interfaces.
        void* unknown = nullptr;
        ASSERT_EQ(S_OK, a->QueryInterface(IID_KyrBaseUnknown, &unknown));
        EXPECT_EQ(static_cast<KyrBaseUnknown*>(object), unknown);
        static_cast<KyrBaseUnknown*>(unknown)->Release();
    }
    EXPECT_EQ(1u, object->GetRefCount());
    object->Release();
}

TEST_F(ObjectModelerTest, AStateChangeReachesTheExtensions) {
    auto* object = new OmTestHostObject("OmTestType");
    OmITestA_var a(static_cast<KyrBaseUnknown*>(object));
    OmITestParent_var parent(static_cast<KyrBaseUnknown*>(object));
    auto* extension = KyrSysDynamicCast<OmETestBoth>(object);
    ASSERT_NE(nullptr, extension);
    EXPECT_EQ(0, object->GetComponentState());

    KyrBaseUnknown context;
    EXPECT_EQ(S_OK, object->ChangeComponentState(0, 2, &context));
    EXPECT_EQ(2, object->GetComponentState());
    EXPECT_EQ(2, extension->GetComponentState());
    EXPECT_EQ(&context, extension->seenContext);
    // The extension's own call of the base does not go round again.
    EXPECT_EQ(S_OK, object->ChangeComponentState(2, 1, nullptr));
    std::vector<std::pair<int, int>> expected = {{0, 2}, {2, 1}};
    EXPECT_EQ(expected, extension->changes);
    a = nullptr;
    parent = nullptr;
    object->Release();
}

TEST_F(ObjectModelerTest, TwoInterfacesOfOneExtensionShareItsState) {
    auto* object = new OmTestHostObject("OmTestType");
    OmITestA_var a(static_cast<KyrBaseUnknown*>(object));
    OmITestB_var b(static_cast<KyrBaseUnknown*>(object));
    ASSERT_TRUE(a != nullptr && b != nullptr);
    a->Bump();
    a->Bump();
    EXPECT_EQ(2, b->CounterSeenByB());
    EXPECT_EQ(1u, object->GetExtensions().size());
    a = nullptr;
    b = nullptr;
    object->Release();
}

TEST_F(ObjectModelerTest, LateTypeInheritsItsParentsExtensions) {
    auto* object = new OmTestHostObject("OmTestType");
    OmITestParent_var parent(static_cast<KyrBaseUnknown*>(object));
    ASSERT_TRUE(parent != nullptr);
    EXPECT_EQ(42, parent->Answer());
    parent = nullptr;
    object->Release();
}

TEST_F(ObjectModelerTest, InterfaceNobodyImplementsIsNotAnswered) {
    auto* object = new OmTestHostObject("OmTestType");
    void* out = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(E_NOINTERFACE, object->QueryInterface(IID_OmITestNobody, &out));
    EXPECT_EQ(nullptr, out);
    OmITestNobody_var nobody(static_cast<KyrBaseUnknown*>(object));
    EXPECT_TRUE(nobody == nullptr);
    EXPECT_EQ(1u, object->GetRefCount());
    object->Release();
}

TEST_F(ObjectModelerTest, ImplementationClassAnswersItselfAndIsCreatedByName) {
    KyrBaseUnknown_var created = KyrAdopt(KyrDictionary::CreateInstance("OmTestImpl"));
    ASSERT_TRUE(created != nullptr);
    OmITestParent_var itf(created.get());
    ASSERT_TRUE(itf != nullptr);
    EXPECT_EQ(7, itf->Answer());
    EXPECT_EQ(created.get(), itf->GetImpl());
    EXPECT_EQ(nullptr, KyrDictionary::CreateInstance("NoSuchClass"));
}

TEST_F(ObjectModelerTest, MetaClassDescribesTheClass) {
    KyrMetaClass* meta = OmETestBoth::MetaObject();
    EXPECT_STREQ("OmETestBoth", meta->GetClassName());
    EXPECT_EQ(DataExtension, meta->GetClassType());
    EXPECT_STREQ("OmTestType", meta->GetLateType());
    EXPECT_EQ(sizeof(OmETestBoth), meta->GetInstanceSize());
    EXPECT_STREQ("KyrNull", OmTestImpl::MetaObject()->GetLateType());
    EXPECT_TRUE(meta->IsAKindOf("KyrBaseUnknown"));
    EXPECT_EQ(meta, KyrMetaClass::Find("OmETestBoth"));
    // The registered name pointer is answered itself.
    EXPECT_EQ(meta->GetClassName(), OmETestBoth::ClassNameStatic());
}

TEST_F(ObjectModelerTest, DynamicCastByClassNameFindsTheExtension) {
    auto* object = new OmTestHostObject("OmTestType");
    OmITestA_var a(static_cast<KyrBaseUnknown*>(object));
    ULONG before = object->GetRefCount();
    OmETestBoth* both = KyrSysDynamicCast<OmETestBoth>(object);
    EXPECT_NE(nullptr, both);
    EXPECT_EQ(before, object->GetRefCount());
    EXPECT_EQ(nullptr, KyrSysDynamicCast(object, "OmTestImpl"));
    a = nullptr;
    object->Release();
}

TEST_F(ObjectModelerTest, OmxQITakesOverOrLeavesTheSourceReference) {
    auto* object = new OmTestHostObject("OmTestType");
    KyrBaseUnknown* source = object;
    source->AddRef();
    OmITestA_var target;
    EXPECT_EQ(S_OK, KyrOmxQI(source, target, 1));
    EXPECT_EQ(3u, object->GetRefCount());
    EXPECT_EQ(S_OK, KyrOmxQI(source, target, 0));
    EXPECT_EQ(nullptr, source);
    EXPECT_EQ(2u, object->GetRefCount());
    target = nullptr;
    object->Release();
}

TEST_F(ObjectModelerTest, WeakReferenceDoesNotKeepTheObject) {
    auto* object = new OmTestHostObject("OmTestType");
    KyrBaseUnknown_WR weak(object);
    EXPECT_TRUE(weak.IsAlive());
    EXPECT_EQ(1u, object->GetRefCount());
    object->Release();
    EXPECT_FALSE(weak.IsAlive());
    EXPECT_TRUE(weak.Get() == nullptr);
}

TEST_F(ObjectModelerTest, UsingANullVarRaisesTheNullHandleError) {
    OmITestA_var empty;
    HRESULT hr = KyrGuarded([&] { empty->Bump(); });
    EXPECT_EQ(E_FAIL, hr);
}

class OmFakeNobody : public OmITestNobody {
    KyrDeclareClass;
};
KyrImplementClass(OmFakeNobody, CodeExtension, KyrBaseUnknown, KyrNull);

TEST_F(ObjectModelerTest, FakeAnswersOnlyWhatTheLibraryDoesNot) {
    auto castA = +[](KyrBaseUnknown* p) -> void* { return static_cast<OmITestA*>(dynamic_cast<OmETestBoth*>(p)); };
    auto castNobody =
        +[](KyrBaseUnknown* p) -> void* { return static_cast<OmITestNobody*>(dynamic_cast<OmFakeNobody*>(p)); };
    // A pair the library registers is not taken over unless asked.
    EXPECT_EQ(E_FAIL, KyrDictionary::AttachFake(
                          "OmTestType", IID_OmITestA, [] { return new OmETestBoth; }, castA));
    EXPECT_EQ(S_OK, KyrDictionary::AttachFake(
                        "OmTestType", IID_OmITestNobody, [] { return new OmFakeNobody; }, castNobody));
    auto* object = new OmTestHostObject("OmTestType");
    {
        OmITestNobody_var nobody(static_cast<KyrBaseUnknown*>(object));
        ASSERT_TRUE(nobody != nullptr);
        EXPECT_EQ(object, nobody->GetImpl());
    }
    object->Release();
    KyrDictionary::ClearFakes();
}

// A fake attached again after the fakes were cleared with their session (once per session of a long run) takes
// no new meta class, and an object made then is answered by the new fake's factory.
TEST_F(ObjectModelerTest, FakesAttachedAgainAfterAClearKeepTheRegistryBounded) {
    static int made = 0;
    auto cast = +[](KyrBaseUnknown* p) -> void* { return static_cast<OmITestNobody*>(dynamic_cast<OmFakeNobody*>(p)); };
    std::size_t metas = 0;
    for (int round = 0; round <= 5; ++round) {
        {
            KyrHostSession roundSession;
            ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                                "OmTestType", IID_OmITestNobody,
                                [] {
                                    ++made;
                                    return new OmFakeNobody;
                                },
                                cast));
            auto* object = new OmTestHostObject("OmTestType");
            made = 0;
            EXPECT_TRUE(OmITestNobody_var(static_cast<KyrBaseUnknown*>(object)) != nullptr) << round;
            EXPECT_EQ(1, made) << round;
            object->Release();
        }
        if (round == 0) metas = KyrMetaClass::All().size();
        EXPECT_EQ(metas, KyrMetaClass::All().size()) << round;
    }
}

// An object that lives through a clear of the fakes is answered by the fake attached after it, not by the
// extension the cleared fake made for it.
TEST_F(ObjectModelerTest, AnObjectLivingThroughAClearIsAnsweredByTheNewFake) {
    static int first = 0;
    static int second = 0;
    auto cast = +[](KyrBaseUnknown* p) -> void* { return static_cast<OmITestNobody*>(dynamic_cast<OmFakeNobody*>(p)); };
    ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                        "OmTestType", IID_OmITestNobody,
                        [] {
                            ++first;
                            return new OmFakeNobody;
                        },
                        cast));
    first = 0;
    second = 0;
    auto* object = new OmTestHostObject("OmTestType");
    EXPECT_TRUE(OmITestNobody_var(static_cast<KyrBaseUnknown*>(object)) != nullptr);
    EXPECT_EQ(1, first);
    KyrDictionary::ClearFakes();
    ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                        "OmTestType", IID_OmITestNobody,
                        [] {
                            ++second;
                            return new OmFakeNobody;
                        },
                        cast));
    EXPECT_TRUE(OmITestNobody_var(static_cast<KyrBaseUnknown*>(object)) != nullptr);
    EXPECT_EQ(1, first);
    EXPECT_EQ(1, second);
    object->Release();
    KyrDictionary::ClearFakes();
}

TEST_F(ObjectModelerTest, LiveComponentsBalance) {
    long before = KyrBaseUnknown::LiveCount();
    {
        auto* object = new OmTestHostObject("OmTestType");
        OmITestA_var a(static_cast<KyrBaseUnknown*>(object));
        OmITestParent_var p(static_cast<KyrBaseUnknown*>(object));
        EXPECT_EQ(before + 3, KyrBaseUnknown::LiveCount());
        object->Release();
    }
    EXPECT_EQ(before, KyrBaseUnknown::LiveCount());
}

namespace {
int g_preconditionAnswer = 0;
int g_preconditionCalls = 0;
int TestPreCondition(KyrBaseUnknown*) {
    ++g_preconditionCalls;
    return g_preconditionAnswer;
}
}  // namespace

TEST_F(ObjectModelerTest, APreconditionDecidesAtQueryTime) {
    KyrDictionary::AddPreCondition("OmTestPreCond", &TestPreCondition);
    KyrDictionary::BindPreCondition("OmTestParentType", IID_OmITestParent, "OmTestPreCond");
    auto* object = new OmTestHostObject("OmTestParentType");
    g_preconditionCalls = 0;
    g_preconditionAnswer = 0;
    EXPECT_TRUE(OmITestParent_var(static_cast<KyrBaseUnknown*>(object)) == nullptr);
    g_preconditionAnswer = 1;
    EXPECT_TRUE(OmITestParent_var(static_cast<KyrBaseUnknown*>(object)) != nullptr);
    // The answer is not cached: the precondition is asked again.
    g_preconditionAnswer = 0;
    EXPECT_TRUE(OmITestParent_var(static_cast<KyrBaseUnknown*>(object)) == nullptr);
    EXPECT_EQ(3, g_preconditionCalls);
    KyrDictionary::BindPreCondition("OmTestParentType", IID_OmITestParent, "");
    EXPECT_TRUE(OmITestParent_var(static_cast<KyrBaseUnknown*>(object)) != nullptr);
    object->Release();
}

TEST_F(ObjectModelerTest, ABaseInterfaceIsAnsweredThroughTheEntryOfAnInterfaceDerivedFromIt) {
    KyrBaseUnknown_var object = KyrAdopt(static_cast<KyrBaseUnknown*>(new OmTestHostObject("OmTestChildType")));
    OmITestParent_var parent(object.get());
    ASSERT_TRUE(parent != nullptr);
    EXPECT_EQ(5, parent->Answer());
    // The same extension answers both, and it extends the object.
    OmITestChild_var child(object.get());
    ASSERT_TRUE(child != nullptr);
    EXPECT_EQ(static_cast<KyrBaseUnknown*>(parent.get())->GetImpl(), object.get());
    EXPECT_EQ(dynamic_cast<OmETestChild*>(parent.get()), dynamic_cast<OmETestChild*>(child.get()));
    // A type with an entry of its own keeps it; an interface with no derived entry stays unanswered.
    KyrBaseUnknown_var other = KyrAdopt(static_cast<KyrBaseUnknown*>(new OmTestHostObject("OmTestType")));
    EXPECT_EQ(42, OmITestParent_var(other.get())->Answer());
    EXPECT_FALSE(OmITestChild_var(other.get()));
    EXPECT_FALSE(OmITestNobody_var(object.get()));
}

// The dictionary works a lookup out once per class, late type and interface: every change of its tables after a
// query is seen by the next query, and objects of one class with different late types keep their own answers.
TEST_F(ObjectModelerTest, ALookupSeesEveryChangeOfTheTablesMadeAfterIt) {
    struct Case {
        const char* what;
        bool answered;
        void (*change)();
    };
    static auto attach = +[] {
        KyrDictionary::AttachFake(
            "OmTestLateType", IID_OmITestNobody, [] { return new OmFakeNobody; },
            +[](KyrBaseUnknown* p) -> void* { return static_cast<OmITestNobody*>(dynamic_cast<OmFakeNobody*>(p)); });
    };
    const Case cases[] = {
        {"before any change", false, +[] {}},
        {"a fake attached", true, attach},
        {"the fakes cleared", false, +[] { KyrDictionary::ClearFakes(); }},
    };
    for (const Case& c : cases) {
        c.change();
        // Each object asks once, so its own kept answers play no part.
        KyrBaseUnknown_var object = KyrAdopt(static_cast<KyrBaseUnknown*>(new OmTestHostObject("OmTestLateType")));
        EXPECT_EQ(c.answered, OmITestNobody_var(object.get()) != nullptr) << c.what;
    }
    // An object refused an interface is answered once a fake for it is attached, and refused again once the
    // fakes are cleared.
    KyrBaseUnknown_var asked = KyrAdopt(static_cast<KyrBaseUnknown*>(new OmTestHostObject("OmTestLateType")));
    EXPECT_FALSE(OmITestNobody_var(asked.get()));
    EXPECT_FALSE(OmITestNobody_var(asked.get()));
    attach();
    EXPECT_TRUE(OmITestNobody_var(asked.get()));
    KyrDictionary::ClearFakes();
    EXPECT_FALSE(OmITestNobody_var(asked.get()));
    // A parent given to the late type after a refused query answers through the parent's entry; taken away, it
    // answers no more.
    KyrBaseUnknown_var before = KyrAdopt(static_cast<KyrBaseUnknown*>(new OmTestHostObject("OmTestLateType")));
    EXPECT_FALSE(OmITestParent_var(before.get()));
    KyrDictionary::SetLateTypeParent("OmTestLateType", "OmTestParentType");
    EXPECT_TRUE(OmITestParent_var(before.get()));
    KyrBaseUnknown_var child = KyrAdopt(static_cast<KyrBaseUnknown*>(new OmTestHostObject("OmTestLateType")));
    ASSERT_TRUE(OmITestParent_var(child.get()));
    EXPECT_EQ(42, OmITestParent_var(child.get())->Answer());
    KyrDictionary::SetLateTypeParent("OmTestLateType", nullptr);
    KyrBaseUnknown_var after = KyrAdopt(static_cast<KyrBaseUnknown*>(new OmTestHostObject("OmTestLateType")));
    EXPECT_FALSE(OmITestParent_var(after.get()));
    // One class, two late types, asked in turn.
    KyrBaseUnknown_var typed = KyrAdopt(static_cast<KyrBaseUnknown*>(new OmTestHostObject("OmTestType")));
    for (int round = 0; round < 2; ++round) {
        KyrBaseUnknown_var late = KyrAdopt(static_cast<KyrBaseUnknown*>(new OmTestHostObject("OmTestLateType")));
        KyrBaseUnknown_var other = KyrAdopt(static_cast<KyrBaseUnknown*>(new OmTestHostObject("OmTestType")));
        EXPECT_FALSE(OmITestA_var(late.get())) << round;
        EXPECT_TRUE(OmITestA_var(other.get())) << round;
    }
}
