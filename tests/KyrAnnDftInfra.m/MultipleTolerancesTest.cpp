// Multiple tolerances: the fit tolerances of a dimension's value parts converted from its value when the
// standard asks for it, and the state recorded on the dimension model.
#include "DimensionModelTestAccess.h"
#include "KyrvaModel.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwToleranceServices.h"
#include "KyrDrwTolerDescr.h"
#include "KyrIDrwDimTolerance.h"
#include "KyrInternalCheck.h"
#include "ValueFixture.h"
#include "TestDescriptions.h"

namespace {
// Checks how UpdateMultiTol turns the fit tolerances of a dimension's main and dual value into
// deviations, and which state it leaves on the dimension model. Tests set the standard's switch,
// build a dimension whose parts carry fits, script which codes convert or count as valid, run the
// update, and read back the state, the deviations or the recorded conversion requests. Scripts and
// requests sit in static calls of KyrDrwToleranceServices, so they are shared rather than held by
// the fixture. The switch has to be set before the dimension is made, and the tolerance
// description has to exist before a fit refers to it by name.
const char* const kServicesSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimServices";
}

class MultipleTolerances : public ValueTest {
protected:
    // A dimension of the type with the value, whose parts carry the fit tolerances (a dual one when given).
    void MakeFitDimension(int type, double number, const char* mainFit, const char* dualFit = nullptr) {
        standard.Integers("Dimension.DIMTolMultiAuto", {1});
        MakeDimension();
        CreateAlphaDescription();
        SetDimType(type);
        dimension.linesEarly->SelectBlock("DimMath");
        // A slot index counts within the selected block, so DimMath has to be selected just before
        // the value is written.
        dimension.linesEarly->SetDouble(number, DimMathBlock.DecimalValue().SlotIndex);
        // The dual value has to exist before its component can be given a fit below.
        if (dualFit) value->CreateDualValue(nullptr);
        Fit(value->GetMainComponent(), mainFit);
        if (dualFit) Fit(value->GetDualComponent(), dualFit);
    }
    // An alphanumeric tolerance description in the current legacy model, made once per model.
    static void CreateAlphaDescription() {
        KyrDrwTolerDescr toler;
        FillToler(toler, "TOL_ALPHA", 5);
        toler.CreateDescriptionInModel();
    }
    // Gives one value part an alphanumeric tolerance. The name must match the description made by
    // CreateAlphaDescription, and the text goes in through the alphanumeric interface of the same
    // tolerance object.
    static void Fit(const KyrIDrwDimValueComponent_var& part, const char* fit) {
        KyrIDrwDimTolerance_var tolerance = part->GetTolerance();
        tolerance->SetToleranceName("TOL_ALPHA");
        tolerance->SetToleranceType(2);
        KyrIDrwDimToleranceAlphaNum_var(tolerance.get())->SetFirstAlphaTol(fit);
    }
    HRESULT Update(unsigned char reset = 0) const {
        return KyrDrwDimServices::UpdateMultiTol(KyrIDrwDimDimension_var(dimension.feature.get()), reset);
    }
    // The state the dimension model recorded; -1 for none.
    int RecordedState() const { return KyrDrwDimDimensionMdlTestAccess::MultiTolStatus(dimension.feature.get()); }
    // Reads one converted deviation from the value's early object; the block name and the
    // attribute must belong together, because the attribute supplies just the slot.
    double Deviation(const char* block, const KyrDimEarlyAttrDescriptor& attribute) const {
        dimension.valueEarly->SelectBlock(block);
        return dimension.valueEarly->GetDouble(attribute.SlotIndex);
    }
};

TEST_F(MultipleTolerances, WithoutTheStandardsAskingOnlyAResetRecordsTheStateZero) {
    for (unsigned char reset : {0, 1}) {
        SCOPED_TRACE(int(reset));
        standard.Integers("Dimension.DIMTolMultiAuto", {0});
        MakeDimension();
        EXPECT_EQ(S_OK, Update(reset));
        // A reset of 1 records 0, while a reset of 0 leaves the model without a state, which
        // RecordedState shows as -1.
        EXPECT_EQ(reset ? 0 : -1, RecordedState());
        EXPECT_TRUE(KyrDrwToleranceServices::Conversions().empty());
    }
}

TEST_F(MultipleTolerances, AConvertedMainFitAndARefusedValidDualFitGiveTheMainDeviationsAndStateOne) {
    MakeFitDimension(0, 25.0, "H7", "g6");
    // Codes are scripted as the services receive them, with the fit padded by blanks to four
    // characters.
    KyrDrwToleranceServices::ScriptConversion("ISO", "H7  ", 25.0, 0.021, 0.0);
    // The dual code is valid but has no conversion scripted, so it counts as refused and gives the
    // 1 in the state.
    KyrDrwToleranceServices::ScriptValid("ISO", "g6  ");
    EXPECT_EQ(S_OK, Update());
    EXPECT_EQ(1, RecordedState());
    EXPECT_EQ(0.021, Deviation("DimTolMain", DimToleranceBlock.UpperValue()));
    EXPECT_EQ(0.0, Deviation("DimTolMain", DimToleranceBlock.LowerValue()));
}

// The state adds 2 for a valid main fit that was not converted and 1 for such a dual fit. No
// conversion is scripted here, so H11 with f9, both valid, gives 2 + 1 = 3, and an invalid fit
// adds nothing.
TEST_F(MultipleTolerances, TheStateTellsWhichValidFitsWereRefused) {
    struct Case {
        const char* mainFit;
        const char* dualFit;
        bool mainValid, dualValid;
        int state;
    };
    // Each row has fits of its own, so a code scripted as valid in one row cannot change the
    // result of another.
    const Case cases[] = {{"H6", "f6", false, false, 0},
                          {"H8", "f7", true, false, 2},
                          {"H9", "f8", false, true, 1},
                          {"H11", "f9", true, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        MakeFitDimension(0, 12.0, c.mainFit, c.dualFit);
        std::string mainCode = c.mainFit, dualCode = c.dualFit;
        // Padding makes "H6" into "H6  " and "H11" into "H11 ", the form in which codes are looked
        // up.
        mainCode.resize(4, ' ');
        dualCode.resize(4, ' ');
        if (c.mainValid) KyrDrwToleranceServices::ScriptValid("ISO", mainCode.c_str());
        if (c.dualValid) KyrDrwToleranceServices::ScriptValid("ISO", dualCode.c_str());
        EXPECT_EQ(S_OK, Update());
        EXPECT_EQ(c.state, RecordedState());
    }
}

TEST_F(MultipleTolerances, ASymmetricDimensionConvertsWithTwiceItsValue) {
    MakeFitDimension(0, 10.0, "H7");
    dimension.dimensionEarly->SelectBlock("DimStyle");
    dimension.dimensionEarly->SetOctet(1, DimensionStyleBlock.SymmetryMode().SlotIndex);
    EXPECT_EQ(S_OK, Update());
    ASSERT_FALSE(KyrDrwToleranceServices::Conversions().empty());
    // The value is 10.0, and with the symmetry mode on the request carries 2 * 10.0 = 20.0. No
    // conversion needs to succeed for this, since the request itself is recorded.
    EXPECT_EQ(20.0, KyrDrwToleranceServices::Conversions().back().value);
    EXPECT_EQ("H7  ", KyrDrwToleranceServices::Conversions().back().toleranceCode);
}

TEST_F(MultipleTolerances, AFitTextLongerThanFourCharactersIsNeitherConvertedNorRefused) {
    MakeFitDimension(0, 10.0, "H7/g6");
    // The first four characters are scripted as valid, so cutting "H7/g6" down to four would be
    // noticed as a refused main fit with state 2 instead of 0.
    KyrDrwToleranceServices::ScriptValid("ISO", "H7/g");
    // Counted after the dimension is made, because setting a fit can already ask for a conversion.
    const size_t before = KyrDrwToleranceServices::Conversions().size();
    EXPECT_EQ(S_OK, Update());
    EXPECT_EQ(before, KyrDrwToleranceServices::Conversions().size());
    EXPECT_EQ(0, RecordedState());
}

TEST_F(MultipleTolerances, TheStandardCodeIsAShortNamePaddedToThreeCharacters) {
    struct Case {
        const char* name;
        const char* code;
    };
    // Two letters get one blank, three and four stay as they are, and the eight characters of
    // "ISO-2768" give three blanks. The codes differ from row to row, so a request left from the
    // row before would not match.
    const Case cases[] = {{"AN", "AN "}, {"JIS", "JIS"}, {"ANSI", "ANSI"}, {"ISO-2768", "   "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDrawing other("Code");
        TestStandard named(c.name);
        named.Integers("Dimension.DIMTolMultiAuto", {1});
        named.ApplyTo(other);
        AttachObjects();
        TestDimension made = DimensionBuilder::NewDimension(other);
        // The description belongs to the legacy standard of the other drawing.
        KyrvaModel::SetCurrent(other.LegacyModel());
        CreateAlphaDescription();
        Fit(KyrIDrwDimValue_var(made.valueEarly.get())->GetMainComponent(), "H7");
        // UpdateMultiTol is not called in this test: setting the fit has to be enough to ask for
        // the conversion.
        ASSERT_FALSE(KyrDrwToleranceServices::Conversions().empty());
        EXPECT_EQ(c.code, KyrDrwToleranceServices::Conversions().back().standardCode);
    }
}

TEST_F(MultipleTolerances, ADimensionWithoutAValueIsReportedAndRecordsNothing) {
    standard.Integers("Dimension.DIMTolMultiAuto", {1});
    MakeDimension();
    // This second dimension is instantiated directly and gets no value; the one from MakeDimension
    // is not the one updated.
    KyrISpecObject_var bare = drawing.Instanciate("DrwDimension");
    KyrIDrwDimDimension_var dimensionObject(bare.get());
    EXPECT_EQ(E_FAIL, KyrDrwDimServices::UpdateMultiTol(dimensionObject, 1));
    // Even a reset of 1 records nothing here, as the missing value ends the update first.
    EXPECT_EQ(-1, KyrDrwDimDimensionMdlTestAccess::MultiTolStatus(bare.get()));
    // The attribute model reports its missing early objects; the update reports the missing value once.
    int reported = 0;
    for (const CheckReport& report : Checks())
        if (report.source == kServicesSource) {
            EXPECT_EQ((CheckReport{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kServicesSource}), report);
            ++reported;
        }
    // Counted before the null dimension is tried below, so a report from that call cannot enter
    // the count.
    EXPECT_EQ(1, reported);
    EXPECT_EQ(E_FAIL, KyrDrwDimServices::UpdateMultiTol(nullptr, 1));
}
