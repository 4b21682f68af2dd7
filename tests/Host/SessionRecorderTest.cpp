// The session's undo and redo of a mark: the stored data of features and early objects and the life of legacy
// elements given back, then the undo-redo hook of every object whose stored data changed.
#include <string>
#include <vector>

#include "KyrDictionary.h"
#include "KyrIDrwUndoRedo.h"
#include "KyrIEarlySpec.h"
#include "KyrISpecAttrAccess.h"
#include "KyrOmbSessionRecorder.h"
#include "KyrSpecDocument.h"
#include "KyrSpecKinds.h"
#include "KyrvaModel.h"
#include "VelmoraTest.h"

namespace {
// What the hook saw when it was called: the object and the first integer of its block "Data".
struct HookCall {
    KyrBaseUnknown* object;
    int value;
};
std::vector<HookCall>* gCalls = nullptr;

int FirstInteger(KyrBaseUnknown* object) {
    KyrIEarlySpec_var early(object);
    if (!early || FAILED(early->SelectBlock("Data"))) return -1;
    return early->GetInt(1);
}

class RecordingUndoRedo : public KyrIDrwUndoRedo {
public:
    void UndoRedo() override {
        if (gCalls) gCalls->push_back({GetImpl(), FirstInteger(GetImpl())});
    }
};
void* CastToUndoRedo(KyrBaseUnknown* object) {
    auto* typed = dynamic_cast<RecordingUndoRedo*>(object);
    return typed ? static_cast<KyrIDrwUndoRedo*>(typed) : nullptr;
}
}  // namespace

class SessionRecorderTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        gCalls = &calls;
        ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                            "SessionRecorderTestEarly", KyrIDrwUndoRedo::ClassId(),
                            [] { return static_cast<KyrBaseUnknown*>(new RecordingUndoRedo); }, &CastToUndoRedo));
        document = KyrSpecDocument::New("RecordedDocument");
        container = static_cast<KyrIContainer*>(document->CreateContainer("KyrTestCont", "Features"));
        first = Early("First", 1);
        second = Early("Second", 2);
    }
    void TearDown() override {
        gCalls = nullptr;
        first = second = nullptr;
        document = nullptr;
        VelmoraTest::TearDown();
    }
    // An early object with the block "Data" holding the integer.
    KyrIEarlySpec_var Early(const char* name, int value) {
        KyrIEarlySpec_var early = KyrCreateEarlySpec("SessionRecorderTestEarly", name, container);
        EXPECT_TRUE(early != nullptr);
        EXPECT_EQ(S_OK, early->CreateBlock("BasicEasy", "Data", 1024, 1, 0));
        EXPECT_EQ(S_OK, early->SetInt(value, 1));
        return early;
    }
    static void SetFirst(KyrIEarlySpec* early, int value) {
        ASSERT_EQ(S_OK, early->SelectBlock("Data"));
        ASSERT_EQ(S_OK, early->SetInt(value, 1));
    }

    std::vector<HookCall> calls;
    KyrSmartPtr<KyrSpecDocument> document;
    KyrBaseUnknown* container = nullptr;
    KyrIEarlySpec_var first, second;
};

// Only the object changed since the mark is given back, and it hears of the undo and of the redo once each,
// with its stored data already given back.
TEST_F(SessionRecorderTest, AnUndoGivesBackWhatChangedSinceTheMarkAndTellsTheObject) {
    ASSERT_EQ(S_OK, KyrOmbSessionRecorder::Mark());
    SetFirst(first, 10);
    first->SetString(KyrUnicodeString("later"), 2);

    EXPECT_EQ(S_OK, KyrOmbSessionRecorder::Undo());
    EXPECT_EQ(1, FirstInteger(first));
    EXPECT_FALSE(first->IsValuated(KyrSpecKindString, 2));
    EXPECT_EQ(2, FirstInteger(second));
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(first->GetImpl(), calls[0].object);
    EXPECT_EQ(1, calls[0].value);

    EXPECT_EQ(S_OK, KyrOmbSessionRecorder::Redo());
    EXPECT_EQ(10, FirstInteger(first));
    EXPECT_STREQ("later", first->GetString(2).ConvertToChar());
    ASSERT_EQ(2u, calls.size());
    EXPECT_EQ(first->GetImpl(), calls[1].object);
    EXPECT_EQ(10, calls[1].value);
}

// Undo and redo swap the two states as often as the host asks; a mark with nothing changed gives back nothing
// and tells nobody.
TEST_F(SessionRecorderTest, UndoAndRedoSwapTheStatesAgainAndAgain) {
    ASSERT_EQ(S_OK, KyrOmbSessionRecorder::Mark());
    SetFirst(second, 20);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(S_OK, KyrOmbSessionRecorder::Undo());
        EXPECT_EQ(2, FirstInteger(second));
        EXPECT_EQ(S_OK, KyrOmbSessionRecorder::Redo());
        EXPECT_EQ(20, FirstInteger(second));
    }
    EXPECT_EQ(4u, calls.size());

    calls.clear();
    ASSERT_EQ(S_OK, KyrOmbSessionRecorder::Mark());
    EXPECT_EQ(S_OK, KyrOmbSessionRecorder::Undo());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(20, FirstInteger(second));
}

// A component let go since the mark comes back with its holder as father; one taken since loses it again.
TEST_F(SessionRecorderTest, ComponentsComeBackWithTheirFather) {
    ASSERT_EQ(S_OK, first->SetComponent(KyrBaseUnknown_var(second.get()), 3, 0, 0));
    KyrIEarlySpec_var third = Early("Third", 3);
    ASSERT_EQ(S_OK, KyrOmbSessionRecorder::Mark());
    ASSERT_EQ(S_OK, first->SelectBlock("Data"));
    ASSERT_EQ(S_OK, first->Unvaluate(KyrSpecKindComponent, 3));
    ASSERT_EQ(S_OK, first->SetComponent(KyrBaseUnknown_var(third.get()), 4, 0, 0));
    KyrISpecObject_var secondFeature(second.get()), thirdFeature(third.get());
    ASSERT_TRUE(KyrAdopt(secondFeature->GetFather()) == nullptr);

    EXPECT_EQ(S_OK, KyrOmbSessionRecorder::Undo());
    ASSERT_EQ(S_OK, first->SelectBlock("Data"));
    KyrBaseUnknown_var held = KyrAdopt(first->GetComponent(3));
    EXPECT_TRUE(KyrOmxAreCOMEqual(held.get(), second.get()));
    EXPECT_FALSE(first->IsValuated(KyrSpecKindComponent, 4));
    KyrISpecObject_var father = KyrAdopt(secondFeature->GetFather());
    EXPECT_TRUE(KyrOmxAreCOMEqual(father.get(), first.get()));
    EXPECT_TRUE(KyrAdopt(thirdFeature->GetFather()) == nullptr);

    EXPECT_EQ(S_OK, KyrOmbSessionRecorder::Redo());
    father = KyrAdopt(thirdFeature->GetFather());
    EXPECT_TRUE(KyrOmxAreCOMEqual(father.get(), first.get()));
    EXPECT_TRUE(KyrAdopt(secondFeature->GetFather()) == nullptr);
}

// The legacy elements live as they did: one made since the mark goes with the undo and comes back with the redo,
// one deleted since comes back with the undo.
TEST_F(SessionRecorderTest, LegacyElementsLiveAsTheyDidAtEachState) {
    KyrvaModel* legacy = KyrvaModel::Create("Recorded");
    const int kept = legacy->CreateElement(KyrLgcDimensionType).number;
    const int deleted = legacy->CreateElement(KyrLgcDimensionType).number;
    ASSERT_EQ(S_OK, KyrOmbSessionRecorder::Mark());
    const int made = legacy->CreateElement(KyrLgcDimensionType).number;
    ASSERT_TRUE(legacy->Remove(deleted));

    EXPECT_EQ(S_OK, KyrOmbSessionRecorder::Undo());
    EXPECT_TRUE(legacy->GetElement(kept)->alive);
    EXPECT_TRUE(legacy->GetElement(deleted)->alive);
    EXPECT_FALSE(legacy->GetElement(made)->alive);
    EXPECT_TRUE(calls.empty());

    EXPECT_EQ(S_OK, KyrOmbSessionRecorder::Redo());
    EXPECT_TRUE(legacy->GetElement(kept)->alive);
    EXPECT_FALSE(legacy->GetElement(deleted)->alive);
    EXPECT_TRUE(legacy->GetElement(made)->alive);
}

// A feature removed since the mark is not brought back, and a mark forgets what was undone.
TEST_F(SessionRecorderTest, ARemovedFeatureStaysRemovedAndAMarkForgetsTheUndone) {
    ASSERT_EQ(S_OK, KyrOmbSessionRecorder::Mark());
    SetFirst(first, 10);
    KyrISpecObject_var(second.get())->remove(0);
    EXPECT_EQ(S_OK, KyrOmbSessionRecorder::Undo());
    EXPECT_EQ(1, FirstInteger(first));
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(first->GetImpl(), calls[0].object);

    ASSERT_EQ(S_OK, KyrOmbSessionRecorder::Mark());
    EXPECT_EQ(S_FALSE, KyrOmbSessionRecorder::Redo());
    EXPECT_EQ(1, FirstInteger(first));
}
