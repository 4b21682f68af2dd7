// Welding symbols across a change of standard: when the ISO "System-A" display is gained or lost, the exchange
// of a symbol's sides (settings and texts, position 2 by the symbol's format version), and the renaming of its
// elementary symbols on an upgrade and between the ISO and the ANSI or JIS conventions.
#include <string>
#include <vector>

#include "KyrDftWeldingConversions.h"
#include "KyrDftWeldingStandIn.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "KyrSpecKinds.h"
#include "KyrSpecObject.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
std::string Text(const KyrUnicodeString& text) {
    return text.ConvertToChar();
}
}  // namespace

TEST(WeldingSystem, ChangesWhenExactlyOneStandardIsIsoWithSystemA) {
    struct Row {
        const char *previous, *previousDisplay, *next, *nextDisplay;
        bool changed;
    };
    // The display counts only under ISO, and the result is true when one end is ISO with
    // "System-A" and the other is not. ISO/System-A to ANSI/System-A goes from yes to no and is a
    // change; ANSI/System-A to JIS/System-A is no at both ends and is not.
    const Row rows[] = {{"ISO", "System-A", "ISO", "System-B", true},   {"ISO", "System-A", "ANSI", "System-A", true},
                        {"ANSI", "System-A", "JIS", "System-A", false}, {"ISO", "System-A", "ISO", "System-A", false},
                        {"ISO", "System-B", "ISO", "System-A", true},   {"ISO", "System-B", "ANSI", "System-B", false},
                        {"JIS", "System-A", "ISO", "System-A", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.previous) + " " + row.previousDisplay + " -> " + row.next + " " + row.nextDisplay);
        EXPECT_EQ(row.changed, WeldingSystemChanged(row.previous, row.previousDisplay, row.next, row.nextDisplay));
    }
}

class WeldingConversions : public VelmoraTest {
protected:
    void SetUp() override {
        ASSERT_EQ(S_OK, KyrDftWeldingStandIn::Attach("DrwWelding"));
        ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("TestWeldingText", KyrStandInPrivateText));
        feature = drawing.MakeFeature("DrwWelding");
        welding = KyrIDftWelding_var(feature.get());
        ASSERT_TRUE(welding);
    }
    // Gives a reference to the feature's live record, so a test prepares input and inspects
    // results through the same object.
    KyrDftWeldingRecord& Record() { return KyrDftWeldingStandIn::Of(feature.get()); }
    // Writes the word from which the exchange takes the format version. The exchange test calls it
    // for several words on one feature, so the attribute is added again before each value is set.
    void SetVersionWord(int word) {
        KyrAdopt(feature->AddAttribute("GlobalParameter", KyrSpecKindInteger));
        KyrISpecAttrAccess_var access(feature.get());
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("GlobalParameter"));
        access->SetInteger(key.get(), word);
    }
    // Texts 1 to 15 holding "t1" ... "t15", except the indexes left out.
    void GiveTexts(std::vector<int> missing = {}) {
        // An index left out is skipped, not erased: a text given by an earlier call would stay in
        // the record.
        for (int i = 1; i <= 15; ++i) {
            if (std::find(missing.begin(), missing.end(), i) != missing.end()) continue;
            KyrISpecObject_var text = drawing.MakeFeature("TestWeldingText", nullptr, false);
            KyrDrwAnnotationStandIn::Of(text.get()).encodedString = ("t" + std::to_string(i)).c_str();
            Record().texts[i] = KyrBaseUnknown_var(text.get());
        }
    }
    // "-" stands for an absent or null text, which keeps it apart from a text that is there but
    // empty.
    std::string TextOf(int i) {
        auto found = Record().texts.find(i);
        return found == Record().texts.end() || !found->second
                   ? "-"
                   : Text(KyrDrwAnnotationStandIn::Of(found->second.get()).encodedString);
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> all;
        for (int i = 1; i <= 15; ++i) all.push_back(TextOf(i));
        return all;
    }
    // Values carry their origin: the symbol of side 2, position 1 is "A21", its setting "B21", and
    // the setting of side 2 is "C2". After an exchange the value read at a place tells where it
    // came from.
    void GiveSides() {
        for (int side : {1, 2}) {
            for (int position : {1, 2}) {
                const std::string tag = std::to_string(side) + std::to_string(position);
                Record().symbols[{side, position}] = ("A" + tag).c_str();
                Record().symbolSettings[{side, position}] = ("B" + tag).c_str();
            }
            Record().sideSettings[side] = ("C" + std::to_string(side)).c_str();
        }
    }
    std::string A(int side, int position) { return Text(Record().symbols[{side, position}]); }
    std::string B(int side, int position) { return Text(Record().symbolSettings[{side, position}]); }
    std::string C(int side) { return Text(Record().sideSettings[side]); }
    // The count keeps growing over a test, so tests compare it with a value taken just before the
    // call.
    int Updates() { return KyrSpecObject::FromComponent(feature.get())->UpdateCount(); }

    // Declared first and so destroyed last, after the pointers to the feature have been released.
    TestDrawing drawing;
    KyrISpecObject_var feature;
    KyrIDftWelding_var welding;
};

TEST_F(WeldingConversions, AnUpgradeWithModeTwoRenamesEdgesAndFlangesByWhatWasRead) {
    Record().symbols = {{{1, 1}, "Edge"}, {{1, 2}, "EFlange"}, {{2, 1}, "Edge"}, {{2, 2}, "Fillet"}};
    const int before = Updates();
    // "Edge" becomes "EdgeCommon" and "EFlange" becomes "VFlareISO", while "Fillet" has no new
    // name and stays. Three renamed symbols still cost a single update.
    EXPECT_EQ(S_OK, UpdateWeldingSymbols(welding.get(), true, 2));
    EXPECT_EQ("EdgeCommon", A(1, 1));
    EXPECT_EQ("VFlareISO", A(1, 2));
    EXPECT_EQ("EdgeCommon", A(2, 1));
    EXPECT_EQ("Fillet", A(2, 2));
    EXPECT_EQ(before + 1, Updates());
}

TEST_F(WeldingConversions, ModeOneTurnsFlaresIntoFlangesAndNothingWrittenIsAFailureWithoutUpdate) {
    Record().symbols = {{{1, 1}, "VFlareISO"}, {{1, 2}, "Edge"}, {{2, 1}, "EFlange"}, {{2, 2}, "VFlareISO"}};
    // Mode 1 goes the other way for flanges: "VFlareISO" becomes "EFlange". Without the upgrade
    // flag "Edge" keeps its name, and a symbol that is already "EFlange" stays as it is.
    EXPECT_EQ(S_OK, UpdateWeldingSymbols(welding.get(), false, 1));
    EXPECT_EQ((std::vector<std::string>{"EFlange", "Edge", "EFlange", "EFlange"}),
              (std::vector<std::string>{A(1, 1), A(1, 2), A(2, 1), A(2, 2)}));
    // The writes of the previous call are dropped, so an empty list afterwards proves that mode 0
    // wrote nothing.
    Record().writes.clear();
    const int before = Updates();
    EXPECT_EQ(E_FAIL, UpdateWeldingSymbols(welding.get(), false, 0));
    EXPECT_TRUE(Record().writes.empty());
    EXPECT_EQ(before, Updates());
    EXPECT_EQ(E_FAIL, UpdateWeldingSymbols(nullptr, true, 1));
}

// The exchange by format version: 84 gives 21 (position 1 only, texts 6 to 15 fetched), 88 gives 22 (both).
TEST_F(WeldingConversions, TheSidesAreExchangedPositionTwoAboveVersionTwentyOne) {
    struct Row {
        int word;
        std::vector<std::string> texts;
        bool secondPosition;
    };
    // Entry i - 1 is what text i holds afterwards: 1 and 4 change places, as do 2 and 5. Text 3
    // and texts 6 to 15 stay.
    const std::vector<std::string> firstOnly = {"t4", "t5",  "t3",  "t1",  "t2",  "t6",  "t7", "t8",
                                                "t9", "t10", "t11", "t12", "t13", "t14", "t15"};
    // On top of those pairs, 6 changes with 8, 7 with 9, 10 with 11, 12 with 13 and 14 with 15.
    const std::vector<std::string> both = {"t4", "t5",  "t3",  "t1",  "t2",  "t8",  "t9", "t6",
                                           "t7", "t11", "t10", "t13", "t12", "t15", "t14"};
    // A word of 0 is handled like 84: position 2 and the later texts stay in place.
    const Row rows[] = {{84, firstOnly, false}, {88, both, true}, {0, firstOnly, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.word);
        // A fresh record for each row, so that nothing exchanged for the previous row is carried
        // over.
        Record() = KyrDftWeldingRecord();
        SetVersionWord(row.word);
        GiveSides();
        GiveTexts();
        // Taken after the preparation, so an update caused by the setup would not be counted.
        const int before = Updates();
        EXPECT_EQ(S_OK, SwapWeldingSides(welding.get()));
        EXPECT_EQ((std::vector<std::string>{"A21", "B21", "C2", "A11", "B11", "C1"}),
                  (std::vector<std::string>{A(1, 1), B(1, 1), C(1), A(2, 1), B(2, 1), C(2)}));
        // Position 2 crosses over for word 88; for the other two words its values must still be
        // where GiveSides put them.
        EXPECT_EQ(row.secondPosition ? (std::vector<std::string>{"A22", "B22", "A12", "B12"})
                                     : (std::vector<std::string>{"A12", "B12", "A22", "B22"}),
                  (std::vector<std::string>{A(1, 2), B(1, 2), A(2, 2), B(2, 2)}));
        EXPECT_EQ(row.texts, Texts());
        EXPECT_EQ(before + 1, Updates());
    }
}

TEST_F(WeldingConversions, ASetStateOrAnIntegerOtherThanOneExchangesNothing) {
    GiveSides();
    GiveTexts();
    // A state of 1 gives S_FALSE before anything is written.
    Record().state = 1;
    EXPECT_EQ(S_FALSE, SwapWeldingSides(welding.get()));
    EXPECT_TRUE(Record().writes.empty());
    Record().state = 0;
    // A setting of 2 still counts as success and still updates the feature, although no side is
    // written. A failed read of that setting, tested below, is passed on as the error and adds no
    // update.
    Record().integerSetting = 2;
    const int before = Updates();
    EXPECT_EQ(S_OK, SwapWeldingSides(welding.get()));
    EXPECT_TRUE(Record().writes.empty());
    EXPECT_EQ(before + 1, Updates());
    Record().integerStatus = E_FAIL;
    EXPECT_EQ(E_FAIL, SwapWeldingSides(welding.get()));
    EXPECT_EQ(before + 1, Updates());
    EXPECT_EQ(E_FAIL, SwapWeldingSides(nullptr));
}

TEST_F(WeldingConversions, AMissingFirstTextKeepsPositionOneButAboveTwentyOnePositionTwoIsStillExchanged) {
    SetVersionWord(88);
    GiveSides();
    // Text 4 is the partner of text 1, so the first exchange of texts cannot be done.
    GiveTexts({4});
    const int before = Updates();
    EXPECT_EQ(E_FAIL, SwapWeldingSides(welding.get()));
    // The symbols and settings of position 1 and the side setting stay where they were, since the
    // text failure comes before they are written.
    EXPECT_EQ((std::vector<std::string>{"A11", "B11", "C1", "A21"}),
              (std::vector<std::string>{A(1, 1), B(1, 1), C(1), A(2, 1)}));
    EXPECT_EQ((std::vector<std::string>{"A22", "B22", "A12", "B12"}),
              (std::vector<std::string>{A(1, 2), B(1, 2), A(2, 2), B(2, 2)}));
    // Texts 6 to 15 are not exchanged after the earlier failure.
    EXPECT_EQ("t6", TextOf(6));
    // Position 2 has been written by now, yet a call that ends in failure does not update the
    // feature.
    EXPECT_EQ(before, Updates());
}

TEST_F(WeldingConversions, AtVersionTwentyOneAFailedFetchOfALaterTextStopsTheWholeExchange) {
    SetVersionWord(84);
    GiveSides();
    GiveTexts();
    // Text 9 would not move at this version, but it is fetched before the first write, so its
    // failure leaves the whole symbol untouched.
    Record().failingTexts = {9};
    Record().texts.erase(9);
    EXPECT_EQ(E_FAIL, SwapWeldingSides(welding.get()));
    EXPECT_TRUE(Record().writes.empty());
    EXPECT_EQ("t1", TextOf(1));
    // A failed read of a side's settings stops it too.
    Record().failingTexts.clear();
    // Puts text 9 back, so the failing read of the side setting is the one cause left.
    GiveTexts();
    Record().failingReads = {"GetSideSetting"};
    EXPECT_EQ(E_FAIL, SwapWeldingSides(welding.get()));
    EXPECT_TRUE(Record().writes.empty());
}
