// A feature finds its attributes by process key and remembers where a key was found, or that it found none: every
// way an attribute comes (defined, added locally, restored from saved data) must show in the next lookup, and a
// lookup must never answer an attribute another key was found at.
#include <memory>

#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "KyrSpecKinds.h"
#include "KyrSpecObject.h"
#include "VelmoraTest.h"

namespace {
KyrISpecAttrKey* Key(const char* name) {
    return KyrSpecInternKey(name);
}

class AttributeKeyLookupTest : public VelmoraTest {
  protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        document = KyrSpecDocument::New("KeyLookupDocument");
        KyrBaseUnknown* container = document->CreateContainer("KyrTestCont", "Features");
        feature = KyrAdopt(new KyrSpecObject("KeyLookupType", "Feature"));
        KyrSpecContainer::FromComponent(container)->AddFeature(feature.get());
        access = KyrISpecAttrAccess_var(static_cast<KyrISpecObject*>(feature.get()));
        ASSERT_TRUE(access != nullptr);
    }
    KyrSmartPtr<KyrSpecDocument> document;
    KyrSmartPtr<KyrSpecObject> feature;
    KyrISpecAttrAccess_var access;
};
}  // namespace

TEST_F(AttributeKeyLookupTest, AKeyMissedIsFoundOnceItsAttributeIsDefinedOrAdded) {
    struct Case {
        const char* name;
        bool local;
    };
    for (const Case& c : {Case{"DefinedLater", false}, Case{"AddedLater", true}}) {
        SCOPED_TRACE(c.name);
        KyrISpecAttrKey* key = Key(c.name);
        // Asked twice before it exists: both misses.
        EXPECT_FALSE(access->IsDefined(key));
        EXPECT_EQ(E_FAIL, access->SetDouble(key, 1.0));
        if (c.local)
            KyrAdopt(feature->AddAttribute(c.name, KyrSpecKindDouble));
        else
            ASSERT_TRUE(feature->DefineAttribute(c.name, KyrSpecKindDouble));
        EXPECT_TRUE(access->IsDefined(key));
        EXPECT_EQ(S_OK, access->SetDouble(key, 2.5));
        EXPECT_DOUBLE_EQ(2.5, access->GetDouble(key));
    }
}

TEST_F(AttributeKeyLookupTest, ALocalAttributeRemovedThenRestoredIsFoundAgain) {
    KyrAdopt(feature->AddAttribute("Local", KyrSpecKindInteger));
    KyrISpecAttrKey* key = Key("Local");
    ASSERT_EQ(S_OK, access->SetInteger(key, 7));
    std::unique_ptr<KyrSpecObject::SavedData> saved = feature->SaveData();
    ASSERT_EQ(S_OK, feature->RemoveLocalAttribute("Local"));
    EXPECT_FALSE(access->IsDefined(key));
    EXPECT_EQ(0, access->GetInteger(key));
    ASSERT_TRUE(feature->RestoreData(*saved));
    EXPECT_TRUE(access->IsDefined(key));
    EXPECT_EQ(7, access->GetInteger(key));
}

TEST_F(AttributeKeyLookupTest, ManyKeysEachFindTheirOwnAttribute) {
    // More attributes than the lookup remembers places: every key, asked in turns, reads its own value.
    const char* const names[] = {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10", "A11", "A12"};
    for (const char* name : names) ASSERT_TRUE(feature->DefineAttribute(name, KyrSpecKindInteger));
    for (int round = 0; round < 3; ++round) {
        int value = 100 * round;
        for (const char* name : names) EXPECT_EQ(S_OK, access->SetInteger(Key(name), ++value));
        value = 100 * round;
        for (const char* name : names) {
            SCOPED_TRACE(name);
            EXPECT_EQ(++value, access->GetInteger(Key(name)));
        }
    }
    // A key of a name the feature lacks stays a miss among them.
    EXPECT_FALSE(access->IsDefined(Key("A13")));
}
