// A dimension with a dual value of its own: the current state gives the dual positions of the legacy standard
// the dual value's texts and tolerance, not the main one's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KyrAnnDescription.h"
#include "KyrDrwDimBridgeZeoLgc.h"
#include "KyrIDrwDimText.h"
#include "KyrIDrwDimTolerance.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "LegacyBridgeFixture.h"

namespace {
class LegacyBridgeDualValue : public LegacyBridgeFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LegacyBridgeFixture::SetUp());
        SetDimType(0);
        ASSERT_EQ(S_OK, object->SetAutoMode(2));
        value = object->GetValue();
        ASSERT_TRUE(value);
        value->CreateDualValue(nullptr);
        value->SetDualValueDisplay(1);
        ASSERT_TRUE(value->GetDualComponent());
    }
    void TearDown() override {
        value = nullptr;
        LegacyBridgeFixture::TearDown();
    }
    void Run() { KyrDrwDimBridgeZeoLgc::InitLgcCurrentState(object, description); }

    KyrIDrwDimValue_var value;
    KyrAnnDescription description;
};

TEST_F(LegacyBridgeDualValue, TheDualPositionsTakeTheDualTexts) {
    value->GetMainComponent()->GetText()->SetTexts("main", "", "", "");
    value->GetDualComponent()->GetText()->SetTexts("", "", "dual", "");
    Run();
    EXPECT_EQ(2, Int("UFDUAL"));
    EXPECT_EQ(2, Int("UFTASS"));
    // Positions 0, 1, 3, 4 of each value hold its texts 1 to 4.
    EXPECT_EQ((std::vector<int32_t>{2, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1}), Ints("UTEXTE"));
    EXPECT_EQ((std::vector<int32_t>{4, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0}), Ints("UCLIBE"));
    const std::string texts = Bytes("ULIBEL");
    ASSERT_EQ(192u, texts.size());
    EXPECT_EQ("main            ", texts.substr(0, 16));
    EXPECT_EQ("dual            ", texts.substr(9 * 16, 16));
    EXPECT_EQ(std::string(16, ' '), texts.substr(3 * 16, 16));
}

TEST_F(LegacyBridgeDualValue, OnlyANumericDualToleranceMakesTheDualModeNumeric) {
    value->GetDualComponent()->GetText()->SetTexts("", "", "", "");
    object->AddTolerance(0.2, -0.1, 1, 1);
    // Description 3 is the numeric one, on the dual value only; the main value names none.
    ASSERT_EQ(S_OK, attributes->SetNoDescr(3, 0));
    ASSERT_EQ(S_OK, attributes->SetNoDescr(0, 1));
    KyrIDrwDimTolerance_var dual = value->GetDualComponent()->GetTolerance();
    ASSERT_TRUE(dual);
    ASSERT_EQ(1, dual->GetToleranceType());
    ASSERT_EQ(0, value->GetMainComponent()->GetTolerance()->GetToleranceType());
    Run();
    EXPECT_EQ(2, Int("UFTOLE"));
    EXPECT_EQ((std::vector<int32_t>{1, 2}), Ints("UMODTO2"));
    EXPECT_EQ((std::vector<int32_t>{0, 3}), Ints("UNMDTE2"));
}
}  // namespace
