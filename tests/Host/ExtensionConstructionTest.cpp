// An extension knows the object it extends while it is being built, and a feature is class-tested as a
// KyrISpecObject.
#include <gtest/gtest.h>

#include "KyrISpecObject.h"
#include "KyrLibraryLoader.h"
#include "KyrRegistration.h"
#include "KyrSmartPtr.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
const KyrIID IID_EcITest = {0x1a2b3c4d, 0x0002, 0x0001, {1, 2, 3, 4, 5, 6, 7, 8}};

class EcITest : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual KyrBaseUnknown* SeenAtConstruction() = 0;
};
KyrImplementInterface(EcITest, IID_EcITest);

class EcTestHostObject : public KyrBaseUnknown {
public:
    // This name has to match the one in the KyrBOAEntry row, which is how the extension is found.
    const char* GetLateType() const override { return "EcTestType"; }
};

// Also builds a plain component while it is built: that one extends nothing.
class EcETest : public EcITest {
    KyrDeclareClass;

public:
    // GetImpl has to give the extended object already while the constructor runs, and _seen keeps
    // that answer. _inner is built during the same construction and must not take over the
    // extended object as its own.
    EcETest() : _seen(GetImpl()), _inner(KyrAdopt(new EcTestHostObject)) {}
    KyrBaseUnknown* SeenAtConstruction() override { return _seen; }
    KyrBaseUnknown* Inner() const { return _inner.get(); }

private:
    // Held without a reference. A counted pointer would raise the object's count, which the test
    // expects to be back at 1.
    KyrBaseUnknown* _seen;
    KyrBaseUnknown_var _inner;
};
KyrImplementClass(EcETest, DataExtension, EcITest, EcTestType);

const KyrRegModule* EcModules(size_t* count) {
    static const KyrRegEntry entries[] = {KyrBOAEntry(EcITest, EcETest, "EcTestType")};
    static const KyrRegModule modules[] = {{"EcTestModule", entries, 1}};
    *count = 1;
    return modules;
}
}  // namespace

class ExtensionConstructionTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        KyrLibraryLoader::LoadLinked("EcTestLibrary", &EcModules);
    }
};

TEST_F(ExtensionConstructionTest, TheConstructorSeesTheExtendedObject) {
    auto* object = new EcTestHostObject;
    {
        KyrSmartPtr<EcITest> itf(static_cast<KyrBaseUnknown*>(object));
        ASSERT_TRUE(itf != nullptr);
        EXPECT_EQ(object, itf->SeenAtConstruction());
        // The cast starts from the extended object and reaches the extension class itself, which
        // has Inner().
        auto* extension = KyrSysDynamicCast<EcETest>(object);
        ASSERT_NE(nullptr, extension);
        // A component that extends nothing is its own GetImpl.
        EXPECT_EQ(extension->Inner(), extension->Inner()->GetImpl());
    }
    // The scope above has ended, so itf has given its reference back and the one from new remains
    // for Release to drop.
    EXPECT_EQ(1u, object->GetRefCount());
    object->Release();
}

TEST_F(ExtensionConstructionTest, AFeatureIsAKindOfSpecObject) {
    TestDrawing drawing;
    KyrISpecObject_var feature = drawing.Instanciate("DrwDimension");
    ASSERT_TRUE(feature != nullptr);
    EXPECT_EQ(feature->GetImpl(), KyrSysDynamicCast(feature, "KyrISpecObject"));
}
