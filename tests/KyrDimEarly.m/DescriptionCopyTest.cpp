// The description references of a dimension's value across a copy: the stored positions checked against the
// standard of the dimension's drawing, and the names copied from one dimension onto another.
#include <string>

#include "KyrDrwDimCCPServices.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIDrwDimFormat.h"
#include "KyrIDrwDimTolerance.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrInternalCheck.h"
#include "TestDescriptions.h"
#include "contracts/TestDimensionFixture.h"

namespace {
// Checks and copies the references that a dimension's value holds to named descriptions of the
// drawing's standard. A reference is stored as an octet: the position of a numerical display or a
// tolerance description within its family, counted from 1. The fixture adds known descriptions to
// the standard and then records the size of both families, so the tests can store positions just
// inside or just beyond them. The table-driven test covers CheckDescriptions, and the last test
// covers ApplyDescriptions between two dimensions.
const char* const kSource = "Velmora\\KyrDimEarly.m\\src\\KyrDrwDimCCPServices";
}  // namespace

class DescriptionCopyTest : public TestDimensionFixture {
protected:
    void SetUp() override {
        // A fatal assertion in the base setup only returns from that function; the wrapper makes
        // this setup stop too, before the drawing is used.
        ASSERT_NO_FATAL_FAILURE(TestDimensionFixture::SetUp());
        standard = KyrIAnnotationStandard_var(drawing.LegacyContainer().get());
        ASSERT_TRUE(standard != nullptr);
        for (const char* name : {"NUM.A", "NUM.B", "NUM.C"}) {
            KyrDrwNumDispDescr description;
            FillNumDisp(description, name);
            standard->AddDescription(&description);
        }
        for (const char* name : {"TOL.A", "TOL.B"}) {
            KyrDrwTolerDescr description;
            FillToler(description, name);
            standard->AddDescription(&description);
        }
        // The counts are read after the additions and not assumed to be 3 and 2, because the
        // standard may hold descriptions of its own.
        formats = standard->GetDescriptionCount("NUMERICAL_DISPLAY");
        tolerances = standard->GetDescriptionCount("TOLERANCE");
        ASSERT_GE(formats, 3);
        ASSERT_GE(tolerances, 2);
    }
    // The reference to the standard is dropped before the base class takes its own fixture down.
    void TearDown() override {
        standard = nullptr;
        TestDimensionFixture::TearDown();
    }
    // Writes the octet, the block made first when the emulator made none (the chamfer's format).
    static void SetOctet(KyrIEarlySpec* early, const char* block, int slot, int value) {
        if (!early->HasBlock(block)) {
            ASSERT_TRUE(SUCCEEDED(early->CreateBlock("BasicEasy", block, 1024, 1, 0)));
        }
        // Slots are addressed within the selected block, so the selection has to come right before
        // the write.
        ASSERT_EQ(S_OK, early->SelectBlock(block));
        // The early object takes the value first and the slot second, the reverse of this helper's
        // parameters.
        ASSERT_EQ(S_OK, early->SetOctet(value, slot));
    }
    static void DisplayDual(KyrIEarlySpec* value, int display) {
        SetOctet(value, "DimValStyle", DimValueStyleBlock.DualValueDisplay().SlotIndex, display);
    }
    // Without a given standard, the check takes the one of the dimension's drawing, the same that
    // SetUp extended.
    HRESULT Check() { return KyrDrwDimCCPServices::CheckDescriptions(dimension.feature.get(), nullptr); }

    KyrIAnnotationStandard_var standard;
    int formats = 0, tolerances = 0;
};

// Which family a stored position refers to.
enum class Family { Tolerance, Format };

struct CheckRow {
    // Also becomes the last part of the test's name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    int type;         // 14: a chamfer dimension
    int dualDisplay;  // the dual-value display setting
    const char* block;
    int slot;
    Family family;
    int beyond;  // the position stored: the family's count plus this, or 0 itself when below 0
    HRESULT expected;
};

// Joins the fixture with the row parameter, so that every row runs on a fresh dimension.
class DescriptionCheckTable : public DescriptionCopyTest, public ::testing::WithParamInterface<CheckRow> {};

TEST_P(DescriptionCheckTable, EachStoredPositionLiesWithinItsFamily) {
    const CheckRow& row = GetParam();
    SetDimType(row.type);
    DisplayDual(dimension.valueEarly.get(), row.dualDisplay);
    const int count = row.family == Family::Tolerance ? tolerances : formats;
    // With 5 formats, a row with 0 stores 5, the last valid position, and passes; a row with 1
    // stores 6 and fails; a row with -1 stores 0, which passes as well.
    SetOctet(dimension.valueEarly.get(), row.block, row.slot, row.beyond < 0 ? 0 : count + row.beyond);
    EXPECT_EQ(row.expected, Check());
    // A position out of range is told by the status alone; no check is recorded, even for the rows
    // that expect E_FAIL.
    EXPECT_TRUE(Checks().empty());
}

// Several rows store the same bad position and differ only in the dimension's settings. A chamfer
// format beyond the count fails for type 14 but passes for type 1, and a dual format beyond the
// count fails only while the dual value is displayed. A position the dimension does not use is
// thus not held against it.
INSTANTIATE_TEST_SUITE_P(
    Positions, DescriptionCheckTable,
    ::testing::Values(CheckRow{"FormatAtTheCount", 1, 0, "DimValCompMain",
                               DimValueComponentBlock.NumDescrFmt().SlotIndex, Family::Format, 0, S_OK},
                      CheckRow{"FormatBeyond", 1, 0, "DimValCompMain", DimValueComponentBlock.NumDescrFmt().SlotIndex,
                               Family::Format, 1, E_FAIL},
                      CheckRow{"FormatZero", 1, 0, "DimValCompMain", DimValueComponentBlock.NumDescrFmt().SlotIndex,
                               Family::Format, -1, S_OK},
                      CheckRow{"ToleranceAtTheCount", 1, 0, "DimTolMain", DimToleranceBlock.NoDescr().SlotIndex,
                               Family::Tolerance, 0, S_OK},
                      CheckRow{"ToleranceBeyond", 1, 0, "DimTolMain", DimToleranceBlock.NoDescr().SlotIndex,
                               Family::Tolerance, 1, E_FAIL},
                      CheckRow{"ChamferSecondFormatBeyond", 14, 0, "DimValChfFmt",
                               DimChamfValueBlock.MainNumDescrFmt().SlotIndex, Family::Format, 1, E_FAIL},
                      CheckRow{"OtherDimensionNeverReadsTheChamferFormat", 1, 0, "DimValChfFmt",
                               DimChamfValueBlock.MainNumDescrFmt().SlotIndex, Family::Format, 1, S_OK},
                      CheckRow{"DualNotDisplayedPasses", 1, 0, "DimValCompDual",
                               DimValueComponentBlock.NumDescrFmt().SlotIndex, Family::Format, 1, S_OK},
                      CheckRow{"DualDisplayedBeyond", 1, 1, "DimValCompDual",
                               DimValueComponentBlock.NumDescrFmt().SlotIndex, Family::Format, 1, E_FAIL},
                      CheckRow{"DualToleranceDisplayedBeyond", 1, 1, "DimTolDual",
                               DimToleranceBlock.NoDescr().SlotIndex, Family::Tolerance, 1, E_FAIL},
                      CheckRow{"ChamferDualFormatDisplayedBeyond", 14, 1, "DimValChfFmt",
                               DimChamfValueBlock.DualNumDescrFmt().SlotIndex, Family::Format, 1, E_FAIL},
                      CheckRow{"ChamferDualFormatNotDisplayed", 14, 0, "DimValChfFmt",
                               DimChamfValueBlock.DualNumDescrFmt().SlotIndex, Family::Format, 1, S_OK}),
    [](const ::testing::TestParamInfo<CheckRow>& info) { return std::string(info.param.name); });

TEST_F(DescriptionCopyTest, AGivenStandardIsUsedAndAnythingButADrawingDimensionPasses) {
    // The highest valid position, so the check has to count the family in the given standard to
    // accept it.
    SetOctet(dimension.valueEarly.get(), "DimValCompMain", DimValueComponentBlock.NumDescrFmt().SlotIndex, formats);
    EXPECT_EQ(S_OK, KyrDrwDimCCPServices::CheckDescriptions(dimension.feature.get(), standard.get()));
    KyrISpecObject_var text = drawing.MakeFeature("TestPlainFeature", nullptr, false);
    EXPECT_EQ(S_OK, KyrDrwDimCCPServices::CheckDescriptions(text.get(), nullptr));
    EXPECT_TRUE(Checks().empty());
    // A null dimension is an error with a report, unlike a feature that is no dimension, which
    // passes silently.
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimCCPServices::CheckDescriptions(nullptr, nullptr));
    const std::vector<CheckReport> expected{{KYR_CHECK_ON_POINTER, "", kSource}};
    EXPECT_EQ(expected, Checks());
}

// The names go over by name: the target stores its own position of each.
TEST_F(DescriptionCopyTest, NamesGoOverAndTheDualOnlyWhenBothDisplayIt) {
    // The target is made in the same drawing as the source, so a copied name has the same position
    // on both sides and the octets can be compared directly.
    TestDimension target = DimensionBuilder::NewDimension(drawing);
    KyrIDrwDimDimension_var targetDimension(target.feature.get());
    ASSERT_TRUE(targetDimension != nullptr);
    const int formatSlot = DimValueComponentBlock.NumDescrFmt().SlotIndex;
    const int toleranceSlot = DimToleranceBlock.NoDescr().SlotIndex;
    // The main and the dual format get different positions, 2 and 3, so that a mix-up between the
    // two components would show. SetUp made sure that at least three formats exist.
    SetOctet(dimension.valueEarly.get(), "DimValCompMain", formatSlot, 2);
    SetOctet(dimension.valueEarly.get(), "DimTolMain", toleranceSlot, 1);
    SetOctet(dimension.valueEarly.get(), "DimValCompDual", formatSlot, 3);
    DisplayDual(dimension.valueEarly.get(), 1);
    // The source displays its dual value in both rounds; only the target's setting changes, and it
    // decides whether the dual format is copied.
    for (int display : {0, 1}) {
        SCOPED_TRACE(display);
        // The same target serves both rounds, so its positions go back to 0 first; otherwise a
        // value from the round before could pass for a fresh copy.
        for (const char* block : {"DimValCompMain", "DimValCompDual"})
            SetOctet(target.valueEarly.get(), block, formatSlot, 0);
        SetOctet(target.valueEarly.get(), "DimTolMain", toleranceSlot, 0);
        DisplayDual(target.valueEarly.get(), display);
        KyrDrwDimCCPServices::ApplyDescriptions(asDimension, targetDimension);

        KyrUnicodeString sourceLabel, targetLabel, sourceName, targetName;
        asDimension->GetValue()->GetMainComponent()->GetFormat(1)->GetLabel(sourceLabel);
        targetDimension->GetValue()->GetMainComponent()->GetFormat(1)->GetLabel(targetLabel);
        EXPECT_EQ(sourceLabel.str(), targetLabel.str());
        asDimension->GetValue()->GetMainComponent()->GetTolerance()->GetToleranceName(sourceName);
        targetDimension->GetValue()->GetMainComponent()->GetTolerance()->GetToleranceName(targetName);
        EXPECT_EQ(sourceName.str(), targetName.str());
        target.valueEarly->SelectBlock("DimValCompDual");
        // With the dual value hidden on the target, the reset 0 must remain; with it displayed,
        // the source's 3 must have arrived.
        EXPECT_EQ(display ? 3 : 0, target.valueEarly->GetOctet(formatSlot));
    }
}
