// The feature-extension base works on the feature it extends: father, container, update, removal.
#include <gtest/gtest.h>

#include "KyrDictionary.h"
#include "KyrSpecObject.h"
#include "KyrSpecObjectExt.h"
#include "LifeCycleObject.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

const KyrIID IID_SoeITest = {0x1a2b3c4d, 0x0003, 0x0001, {1, 2, 3, 4, 5, 6, 7, 9}};

class SoeITest : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
KyrImplementInterface(SoeITest, IID_SoeITest);

namespace {
class SoeETest : public KyrSpecObjectExt, public SoeITest {};

void* CastToTest(KyrBaseUnknown* object) {
    auto* typed = dynamic_cast<SoeETest*>(object);
    return typed ? static_cast<SoeITest*>(typed) : nullptr;
}

class SpecObjectExtTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                            "DrwLeader", IID_SoeITest, [] { return static_cast<KyrBaseUnknown*>(new SoeETest); },
                            &CastToTest));
        drawing = std::make_unique<TestDrawing>();
        feature = drawing->Instanciate("DrwLeader");
        ASSERT_TRUE(feature != nullptr);
        KyrSmartPtr<SoeITest> itf(feature.get());
        ASSERT_TRUE(itf != nullptr);
        extension = dynamic_cast<SoeETest*>(static_cast<SoeITest*>(itf.get()));
        ASSERT_NE(nullptr, extension);
    }
    void TearDown() override {
        feature = nullptr;
        drawing.reset();
        VelmoraTest::TearDown();
    }
    std::unique_ptr<TestDrawing> drawing;
    KyrISpecObject_var feature;
    SoeETest* extension = nullptr;
};
}  // namespace

TEST_F(SpecObjectExtTest, AnswersTheFeaturesFatherAndContainer) {
    EXPECT_EQ(feature.get(), extension->GetSpecObject());
    KyrISpecObject_var father = KyrAdopt(extension->GetFather());
    KyrISpecObject_var expected = KyrAdopt(feature->GetFather());
    ASSERT_TRUE(expected != nullptr);
    EXPECT_EQ(expected.get(), father.get());
    KyrBaseUnknown_var container = KyrAdopt(extension->GetFeatContainer());
    EXPECT_TRUE(KyrOmxAreCOMEqual(container, drawing->container));
}

TEST_F(SpecObjectExtTest, UpdateBuildsOnceAndRebuildsWhenMarked) {
    auto* host = KyrSpecObject::FromComponent(feature);
    EXPECT_EQ(0, extension->IsUpToDate(nullptr));
    EXPECT_EQ(0, extension->Update(nullptr));
    EXPECT_EQ(1, extension->IsUpToDate(nullptr));
    extension->Update(nullptr);
    EXPECT_EQ(1, host->BuildCount());
    extension->MarkForRebuild();
    EXPECT_EQ(0, extension->IsUpToDate(nullptr));
    extension->Update(nullptr);
    EXPECT_EQ(2, host->BuildCount());
    EXPECT_EQ(S_OK, extension->Build());
}

TEST_F(SpecObjectExtTest, RemoveRemovesTheFeature) {
    auto* host = KyrSpecObject::FromComponent(feature);
    extension->remove(0);
    EXPECT_TRUE(host->IsRemoved());
}

namespace {
// A library extension giving features of its late type their update, up-to-date answer and removal.
class SoeERouted : public KyrSpecObjectExt, public LifeCycleObject {
    KyrDeclareClass;

public:
    int Update(KyrBaseUnknown_var domain) override {
        ++updates;
        return KyrSpecObjectExt::Update(domain);
    }
    int IsUpToDate(KyrBaseUnknown_var domain) override {
        ++queries;
        return answerStale ? 0 : KyrSpecObjectExt::IsUpToDate(domain);
    }
    void remove(int mode) override {
        ++removals;
        if (!keep) KyrSpecObjectExt::remove(mode);
    }
    int updates = 0, queries = 0, removals = 0;
    bool answerStale = false, keep = false;
};
KyrImplementClass(SoeERouted, DataExtension, KyrSpecObjectExt, KyrNull);

SoeERouted* RoutedExtensionOf(KyrSpecObject* feature) {
    return dynamic_cast<SoeERouted*>(feature->FindExtension(SoeERouted::MetaObject()));
}

const char* RegisteredRoutedType() {
    static const char* type = [] {
        KyrDictionary::AddImplementation({"SoeRouted", "KyrISpecObject", IID_KyrISpecObject, "SoeERouted",
                                          "CreateTIEKyrISpecObjectSoeERouted", &SoeERouted::MetaObject,
                                          &KyrCreateComponent<SoeERouted>, &KyrSpecObjectOfExtension<SoeERouted>, ""});
        KyrDictionary::AddImplementation({"SoeRouted", "LifeCycleObject", IID_LifeCycleObject, "SoeERouted",
                                          "CreateTIELifeCycleObjectSoeERouted", &SoeERouted::MetaObject,
                                          &KyrCreateComponent<SoeERouted>, &KyrCastTo<LifeCycleObject, SoeERouted>, ""});
        return "SoeRouted";
    }();
    return type;
}
}  // namespace

// A feature whose late type has a library extension routes update, up-to-date answer and removal through it; the
// extension's base ends them with the feature's own, without coming back.
class SpecObjectExtRoutingTest : public VelmoraTest {};

TEST_F(SpecObjectExtRoutingTest, UpdateIsUpToDateAndRemoveReachTheExtension) {
    TestDrawing drawing;
    KyrISpecObject_var feature = drawing.MakeFeature(RegisteredRoutedType(), "Routed", false);
    ASSERT_TRUE(feature != nullptr);
    KyrSpecObject* host = KyrSpecObject::FromComponent(feature);
    EXPECT_EQ(0, feature->IsUpToDate());
    SoeERouted* extension = RoutedExtensionOf(host);
    ASSERT_NE(nullptr, extension);
    EXPECT_EQ(1, extension->queries);
    feature->Update();
    EXPECT_EQ(1, extension->updates);
    EXPECT_EQ(1, host->UpdateCount());
    EXPECT_EQ(1, feature->IsUpToDate());
    extension->answerStale = true;
    EXPECT_EQ(0, feature->IsUpToDate());

    extension->keep = true;
    feature->remove(0);
    EXPECT_EQ(1, extension->removals);
    EXPECT_FALSE(host->IsRemoved());
    extension->keep = false;
    feature->remove(0);
    EXPECT_EQ(2, extension->removals);
    EXPECT_TRUE(host->IsRemoved());
}
