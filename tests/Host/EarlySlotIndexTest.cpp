// An early object finds its slots through an index of each block kept beside the stored values: every way the
// values change under it (a restore of saved data, a slot taken out, a refused write, a component going, more
// blocks made) must show in the next read, never a slot found before.
#include <memory>
#include <string>

#include "KyrIEarlySpec.h"
#include "KyrSpecDocument.h"
#include "KyrSpecKinds.h"
#include "KyrSpecObject.h"
#include "VelmoraTest.h"

class EarlySlotIndexTest : public VelmoraTest {
  protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        document = KyrSpecDocument::New("EarlyIndexDocument");
        container = static_cast<KyrIContainer*>(document->CreateContainer("KyrTestCont", "Features"));
        early = KyrCreateEarlySpec("EarlySlotIndexTestType", "Early", container);
        ASSERT_TRUE(early != nullptr);
        ASSERT_EQ(S_OK, early->CreateBlock("BasicEasy", "DimInst", 1024, 1, 0));
    }
    KyrSpecObject* Feature() const { return KyrSpecObject::FromComponent(early.get()); }
    // The stored values themselves, as the undo keeps them: saved, changed, and restored, then read again.
    void RoundTrip() {
        std::unique_ptr<KyrSpecObject::SavedData> saved = Feature()->SaveData();
        ASSERT_EQ(S_OK, early->CreateBlock("BasicEasy", "Changed", 1024, 1, 0));
        ASSERT_TRUE(Feature()->RestoreData(*saved));
        ASSERT_EQ(S_OK, early->SelectBlock("DimInst"));
    }

    KyrSmartPtr<KyrSpecDocument> document;
    KyrBaseUnknown* container = nullptr;
    KyrIEarlySpec_var early;
};

TEST_F(EarlySlotIndexTest, ARestoreOfSavedBlocksIsWhatTheNextReadsSee) {
    ASSERT_EQ(S_OK, early->SetInt(1, 3));
    ASSERT_EQ(S_OK, early->SetDouble(1.5, 2));
    std::unique_ptr<KyrSpecObject::SavedData> saved = Feature()->SaveData();
    // Values read (and so found) after the save: a changed one, and one written only then.
    ASSERT_EQ(S_OK, early->SetInt(2, 3));
    ASSERT_EQ(S_OK, early->SetInt(8, 5));
    EXPECT_EQ(2, early->GetInt(3));
    EXPECT_EQ(8, early->GetInt(5));
    EXPECT_TRUE(Feature()->RestoreData(*saved));
    ASSERT_EQ(S_OK, early->SelectBlock("DimInst"));
    EXPECT_EQ(1, early->GetInt(3));
    EXPECT_DOUBLE_EQ(1.5, early->GetDouble(2));
    EXPECT_FALSE(early->IsValuated(KyrSpecKindInteger, 5));
    EXPECT_EQ(0, early->GetInt(5));
    // The restored slots take writes as any other.
    ASSERT_EQ(S_OK, early->SetInt(6, 3));
    EXPECT_EQ(6, early->GetInt(3));
}

TEST_F(EarlySlotIndexTest, ASlotTakenOutReadsEmptyAndTakesANewValue) {
    ASSERT_EQ(S_OK, early->SetInt(11, 1));
    ASSERT_EQ(S_OK, early->SetInt(12, 2));
    EXPECT_EQ(11, early->GetInt(1));
    ASSERT_EQ(S_OK, early->Unvaluate(KyrSpecKindInteger, 1));
    EXPECT_FALSE(early->IsValuated(KyrSpecKindInteger, 1));
    EXPECT_EQ(0, early->GetInt(1));
    EXPECT_EQ(12, early->GetInt(2));
    ASSERT_EQ(S_OK, early->SetInt(13, 1));
    EXPECT_EQ(13, early->GetInt(1));
    RoundTrip();
    EXPECT_EQ(13, early->GetInt(1));
    EXPECT_EQ(12, early->GetInt(2));
}

TEST_F(EarlySlotIndexTest, ARefusedComponentLeavesNoSlotBehind) {
    KyrIEarlySpec_var other = KyrCreateEarlySpec("EarlySlotIndexTestOther", "Other", container);
    KyrIEarlySpec_var child = KyrCreateEarlySpec("EarlySlotIndexTestLines", "Lines", container);
    ASSERT_TRUE(other && child);
    other->CreateBlock("BasicEasy", "DimInst", 1024, 1, 0);
    ASSERT_EQ(S_OK, other->SetComponent(KyrBaseUnknown_var(child.get()), 1, 0, 0));
    // The slot is asked before and after the refused write.
    EXPECT_FALSE(early->IsValuated(KyrSpecKindComponent, 4));
    EXPECT_EQ(E_FAIL, early->SetComponent(KyrBaseUnknown_var(child.get()), 4, 0, 0));
    EXPECT_FALSE(early->IsValuated(KyrSpecKindComponent, 4));
    EXPECT_EQ(nullptr, early->GetComponent(4));
    // A write the slot accepts afterwards is found.
    KyrIEarlySpec_var free = KyrCreateEarlySpec("EarlySlotIndexTestLines", "Free", container);
    ASSERT_EQ(S_OK, early->SetComponent(KyrBaseUnknown_var(free.get()), 4, 0, 0));
    KyrBaseUnknown_var read = KyrAdopt(early->GetComponent(4));
    EXPECT_TRUE(KyrOmxAreCOMEqual(read, free));
    read = nullptr;
    RoundTrip();
    read = KyrAdopt(early->GetComponent(4));
    EXPECT_TRUE(KyrOmxAreCOMEqual(read, free));
}

TEST_F(EarlySlotIndexTest, AComponentRemovedLeavesItsSlotEmpty) {
    KyrIEarlySpec_var child = KyrCreateEarlySpec("EarlySlotIndexTestLines", "Lines", container);
    ASSERT_TRUE(child != nullptr);
    ASSERT_EQ(S_OK, early->SetComponent(KyrBaseUnknown_var(child.get()), 2, 0, 0));
    ASSERT_EQ(S_OK, early->SetInt(5, 2));
    EXPECT_TRUE(early->IsValuated(KyrSpecKindComponent, 2));
    KyrISpecObject_var childFeature(child.get());
    child = nullptr;
    childFeature->remove();
    childFeature = nullptr;
    ASSERT_EQ(S_OK, early->SelectBlock("DimInst"));
    EXPECT_FALSE(early->IsValuated(KyrSpecKindComponent, 2));
    EXPECT_EQ(nullptr, early->GetComponent(2));
    // The integer of the same number is another slot and stays.
    EXPECT_EQ(5, early->GetInt(2));
    // A component written there again is stored for good.
    KyrIEarlySpec_var again = KyrCreateEarlySpec("EarlySlotIndexTestLines", "Again", container);
    ASSERT_EQ(S_OK, early->SetComponent(KyrBaseUnknown_var(again.get()), 2, 0, 0));
    RoundTrip();
    KyrBaseUnknown_var read = KyrAdopt(early->GetComponent(2));
    EXPECT_TRUE(KyrOmxAreCOMEqual(read, again));
}

TEST_F(EarlySlotIndexTest, BlocksMadeAfterAReadKeepTheSlotsOfTheFirst) {
    ASSERT_EQ(S_OK, early->SetInt(21, 1));
    ASSERT_EQ(S_OK, early->SetString(KyrUnicodeString("first"), 1));
    EXPECT_EQ(21, early->GetInt(1));
    // Enough blocks for the blocks to move in memory.
    for (int i = 0; i < 40; ++i) {
        const std::string name = "Block" + std::to_string(i);
        ASSERT_EQ(S_OK, early->CreateBlock("BasicEasy", name.c_str(), 1024, 1, 0));
        ASSERT_EQ(S_OK, early->SetInt(i, 1));
    }
    ASSERT_EQ(S_OK, early->SelectBlock("DimInst"));
    EXPECT_EQ(21, early->GetInt(1));
    EXPECT_STREQ("first", early->GetString(1).ConvertToChar());
    ASSERT_EQ(S_OK, early->SelectBlock("Block39"));
    EXPECT_EQ(39, early->GetInt(1));
}

TEST_F(EarlySlotIndexTest, SlotsFarBeyondTheFirstOnesReadWriteAndGo) {
    const int slots[] = {1, 4096, 4097, 100000};
    for (int slot : slots) ASSERT_EQ(S_OK, early->SetInt(slot + 1, slot)) << slot;
    for (int slot : slots) EXPECT_EQ(slot + 1, early->GetInt(slot)) << slot;
    EXPECT_FALSE(early->IsValuated(KyrSpecKindInteger, 4098));
    EXPECT_FALSE(early->IsValuated(KyrSpecKindDouble, 100000));
    ASSERT_EQ(S_OK, early->Unvaluate(KyrSpecKindInteger, 100000));
    EXPECT_FALSE(early->IsValuated(KyrSpecKindInteger, 100000));
    EXPECT_EQ(4097, early->GetInt(4096));
    EXPECT_EQ(4098, early->GetInt(4097));
}
