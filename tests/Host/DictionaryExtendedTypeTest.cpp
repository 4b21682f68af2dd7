// An extension class answers, beside the late type it is registered under, the late types it declares it
// extends. The dictionary keeps the entries such a lookup searches worked out between changes of its entries:
// an entry added after a lookup, and a guard bound to an entry after a lookup, are seen by the next lookups.
#include <gtest/gtest.h>

#include "KyrBaseUnknown_WR.h"
#include "KyrDictionary.h"
#include "KyrRegistration.h"
#include "KyrSmartPtr.h"
#include "VelmoraTest.h"

namespace {
const KyrIID IID_DxITest = {0x2b3c4d5e, 0x0002, 0x0001, {8, 7, 6, 5, 4, 3, 2, 1}};
}  // namespace

class DxITest : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

  public:
    virtual int Answer() = 0;
};
KyrImplementInterface(DxITest, IID_DxITest);
typedef KyrSmartPtr<DxITest> DxITest_var;

// Declared an extension of "DxDeclaredType", registered below under "DxRegisteredType" only.
class DxETest : public DxITest {
    KyrDeclareClass;

  public:
    int Answer() override { return 11; }
};
KyrImplementClass(DxETest, CodeExtension, KyrBaseUnknown, DxDeclaredType);

namespace {
class DxHostObject : public KyrBaseUnknown {
  public:
    explicit DxHostObject(const char* type) : _type(type) {}
    const char* GetLateType() const override { return _type; }

  private:
    const char* _type;
};

KyrDictionaryEntry RegisteredEntry() {
    KyrDictionaryEntry entry;
    entry.lateType = "DxRegisteredType";
    entry.interfaceName = "DxITest";
    entry.iid = IID_DxITest;
    entry.className = "DxETest";
    entry.creationName = "CreateTIEDxITestDxETest";
    entry.meta = &DxETest::MetaObject;
    entry.create = &KyrCreateComponent<DxETest>;
    entry.cast = &KyrCastTo<DxITest, DxETest>;
    return entry;
}

int RefuseAll(KyrBaseUnknown*) {
    return 0;
}
int AcceptAll(KyrBaseUnknown*) {
    return 1;
}

// The answer a new object of that late type gets (a new object each time, so that no answer it kept plays a part).
int AnswerOf(const char* lateType) {
    KyrBaseUnknown_var object = KyrAdopt(static_cast<KyrBaseUnknown*>(new DxHostObject(lateType)));
    DxITest_var answered(object.get());
    return answered ? answered->Answer() : 0;
}
}  // namespace

class DictionaryExtendedTypeTest : public VelmoraTest {};

TEST_F(DictionaryExtendedTypeTest, EntriesAddedOrGuardedAfterALookupAreSeenByTheNext) {
    // Not registered yet: refused on both late types, and on one the class has nothing to do with.
    EXPECT_EQ(0, AnswerOf("DxDeclaredType"));
    EXPECT_EQ(0, AnswerOf("DxRegisteredType"));
    KyrDictionary::AddImplementation(RegisteredEntry());
    // The declared late type has no entry of its own: it is answered through the class's entry.
    EXPECT_EQ(11, AnswerOf("DxRegisteredType"));
    EXPECT_EQ(11, AnswerOf("DxDeclaredType"));
    EXPECT_EQ(0, AnswerOf("DxUnrelatedType"));
    // A guard bound to the registered entry is that late type's alone: the declared type is refused from then on,
    // even while the guard lets its own type be answered.
    KyrDictionary::AddPreCondition("DxAcceptAll", &AcceptAll);
    KyrDictionary::AddPreCondition("DxRefuseAll", &RefuseAll);
    KyrDictionary::BindPreCondition("DxRegisteredType", IID_DxITest, "DxAcceptAll");
    EXPECT_EQ(11, AnswerOf("DxRegisteredType"));
    EXPECT_EQ(0, AnswerOf("DxDeclaredType"));
    // The guard taken off again, both are answered again.
    KyrDictionary::BindPreCondition("DxRegisteredType", IID_DxITest, "");
    EXPECT_EQ(11, AnswerOf("DxRegisteredType"));
    EXPECT_EQ(11, AnswerOf("DxDeclaredType"));
    // A guard bound to the declared late type gives it a guarded entry of its own: it alone is refused.
    KyrDictionary::BindPreCondition("DxDeclaredType", IID_DxITest, "DxRefuseAll");
    EXPECT_EQ(0, AnswerOf("DxDeclaredType"));
    EXPECT_EQ(11, AnswerOf("DxRegisteredType"));
}
