// An early object remembers by which address a block was last selected, to select it again without a scan. The
// text at that address may change and the blocks may be replaced: a selection always goes by the name as it
// reads now, in the blocks as they are now.
#include <cstring>
#include <memory>

#include "KyrIEarlySpec.h"
#include "KyrSpecDocument.h"
#include "KyrSpecObject.h"
#include "VelmoraTest.h"

class EarlyBlockNameHintTest : public VelmoraTest {
  protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        document = KyrSpecDocument::New("EarlyHintDocument");
        container = static_cast<KyrIContainer*>(document->CreateContainer("KyrTestCont", "Features"));
        early = KyrCreateEarlySpec("EarlyBlockNameHintTestType", "Early", container);
        ASSERT_TRUE(early != nullptr);
        // Each block holds its own number at slot 1, to tell which one a selection found.
        const char* names[] = {"First", "Second", "Secone"};
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(S_OK, early->CreateBlock("BasicEasy", names[i], 16, 1, 0));
            ASSERT_EQ(S_OK, early->SetInt(i + 1, 1));
        }
    }
    KyrSpecObject* Feature() const { return KyrSpecObject::FromComponent(early.get()); }

    KyrSmartPtr<KyrSpecDocument> document;
    KyrBaseUnknown* container = nullptr;
    KyrIEarlySpec_var early;
};

TEST_F(EarlyBlockNameHintTest, TheSameAddressWithAnotherTextSelectsTheBlockOfThatText) {
    char name[16];
    struct Case {
        const char* text;
        HRESULT selected;
        int number;  // the selected block's number, 0 for no block selected
    };
    const Case cases[] = {
        {"First", S_OK, 1},      {"Second", S_OK, 2},      {"Second", S_OK, 2}, {"Secone", S_OK, 3},
        {"Secon", E_FAIL, 0},    {"Seconde", E_FAIL, 0},   {"First", S_OK, 1},  {"", E_FAIL, 0},
    };
    for (const Case& c : cases) {
        std::strcpy(name, c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.selected, early->SelectBlock(name));
        EXPECT_EQ(c.number, early->GetInt(1));
        EXPECT_EQ(c.number != 0 ? 1 : 0, early->HasBlock(name));
    }
    EXPECT_EQ(E_INVALIDARG, early->SelectBlock(nullptr));
    EXPECT_EQ(0, early->GetInt(1));
}

TEST_F(EarlyBlockNameHintTest, ABlockGoneWithARestoreIsNotFoundByItsOldPlace) {
    static const char* const kept = "Kept";
    static const char* const later = "Later";
    std::unique_ptr<KyrSpecObject::SavedData> saved = Feature()->SaveData();
    ASSERT_EQ(S_OK, early->CreateBlock("BasicEasy", later, 16, 1, 0));
    ASSERT_EQ(S_OK, early->SetInt(40, 1));
    ASSERT_EQ(S_OK, early->SelectBlock("First"));
    ASSERT_EQ(S_OK, early->SelectBlock(later));
    EXPECT_EQ(40, early->GetInt(1));
    ASSERT_TRUE(Feature()->RestoreData(*saved));
    EXPECT_EQ(E_FAIL, early->SelectBlock(later));
    EXPECT_EQ(0, early->GetInt(1));
    // Made again, in another place among the blocks than before, it is found there.
    ASSERT_EQ(S_OK, early->CreateBlock("BasicEasy", kept, 16, 1, 0));
    ASSERT_EQ(S_OK, early->SetInt(50, 1));
    ASSERT_EQ(S_OK, early->CreateBlock("BasicEasy", later, 16, 1, 0));
    ASSERT_EQ(S_OK, early->SetInt(41, 1));
    ASSERT_EQ(S_OK, early->SelectBlock("First"));
    ASSERT_EQ(S_OK, early->SelectBlock(later));
    EXPECT_EQ(41, early->GetInt(1));
}
