// The dimension format adapter over a format that keeps its five values in memory: display unit, number of
// factors, the setters' rounding, ranges and unit switches, and the standard it consults.
#include <cmath>
#include <limits>

#include "KyrDictionary.h"
#include "KyrDrwDimFormatAdapter.h"
#include "KyrIAnnotationStandard.h"
#include "KyrSpecClipSource.h"
#include "TestDescriptions.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// A format whose stored values are members, on a feature of the drawing.
class MemoryFormat : public KyrDrwDimFormatAdapter {
public:
    KyrISpecObject_var feature;
    KyrUnicodeString name;
    int unit = 0, type = 1, factor = 1;
    double precision = 0.01;
    // Raised only by the DoSet methods below, not when a test assigns a field directly. A count of
    // zero therefore proves that a refused value never reached the storage. The type has no
    // counter.
    int nameWrites = 0, unitWrites = 0, precisionWrites = 0, factorWrites = 0;

    HRESULT GetFormatName(KyrUnicodeString& out) override {
        // An empty name stands for a format without one. The older GetLabel turns this failure
        // into 0.
        if (name.str().empty()) return E_FAIL;
        out = name;
        return S_OK;
    }
    HRESULT GetFormatUnit(int& out) override {
        out = unit;
        return S_OK;
    }
    HRESULT GetFormatPrecision(double& out) override {
        out = precision;
        return S_OK;
    }
    HRESULT GetFormatType(int& out) override {
        out = type;
        return S_OK;
    }
    HRESULT GetFormatDisplayFactor(int& out) override {
        out = factor;
        return S_OK;
    }
    using KyrDrwDimFormatAdapter::GetDescrNameFromUnit;

protected:
    KyrISpecObject_var DoGetFeature() override { return feature; }
    // The DoSet methods store what they are given without checking it, so any rounding, refusal or
    // reset a test sees was done by the adapter.
    HRESULT DoSetDisplayFactor(const int& value) override {
        ++factorWrites;
        factor = value;
        return S_OK;
    }
    HRESULT DoSetName(const KyrUnicodeString& value) override {
        ++nameWrites;
        name = value;
        return S_OK;
    }
    HRESULT DoSetUnit(const int& value) override {
        ++unitWrites;
        unit = value;
        return S_OK;
    }
    HRESULT DoSetPrecision(const double& value) override {
        ++precisionWrites;
        precision = value;
        return S_OK;
    }
    HRESULT DoSetType(const int& value) override {
        type = value;
        return S_OK;
    }
};

// A numerical-display description of the unit family, global factor and sub-unit factors, created in the
// drawing's legacy standard.
void CreateNumDisp(const char* name, int family, int factors, double global, double f1 = 1.0, double f2 = 0.1,
                   double f3 = 0.01) {
    KyrDrwNumDispDescr description;
    FillNumDisp(description, name, factors);
    description.Valuate("NDUnit", std::to_string(family).c_str());
    // std::to_string writes a double with six decimals, so 0.01 is passed as "0.010000" and a
    // smaller step than a millionth would be lost.
    description.Valuate("NDGlobFact", std::to_string(global).c_str());
    const double f[3] = {f1, f2, f3};
    // The names count from 1 and the array from 0: NDFact_1 takes f[0]. The array has three
    // entries, so factors must not exceed 3.
    for (int i = 1; i <= factors; ++i)
        description.Valuate(("NDFact_" + std::to_string(i)).c_str(), std::to_string(f[i - 1]).c_str());
    ASSERT_EQ(1, description.CreateDescriptionInModel()) << name;
}
}  // namespace

class FormatAdapter : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        format = KyrAdopt(new MemoryFormat);
        format->feature = drawing.MakeFeature("FormattedAnnotation");
        ASSERT_TRUE(format->feature);
        CreateNumDisp("NUM.DIMM", 1, 1, 1.0);
        // Differs from NUM.DIMM in name only, so a test can change the name while the family and
        // the factors stay the same.
        CreateNumDisp("NUM.DIMM2", 1, 1, 1.0);
        CreateNumDisp("NUM.DINC", 2, 1, 1.0);
        CreateNumDisp("NUM.DIFT", 2, 1, 12.0);
        CreateNumDisp("NUM.DICM", 1, 1, 10.0);
        // The one description with three factors, needed wherever a display factor other than 1
        // has to be valid.
        CreateNumDisp("NUM.ADMS", 4, 3, 1.0, 1.0, 60.0, 3600.0);
        CreateNumDisp("NUM.ARAD", 3, 1, 1.0);
        format->name = "NUM.DIMM";
        // Drops whatever the set-up reported, so that tests can count their own checks from zero.
        ClearChecks();
    }
    void TearDown() override {
        // The format holds a feature of the drawing, so it is released here, while the drawing, a
        // member of the fixture, still exists.
        format = nullptr;
        VelmoraTest::TearDown();
    }

    TestDrawing drawing{"FormatDrawing"};
    KyrSmartPtr<MemoryFormat> format;
};

TEST_F(FormatAdapter, APrecisionIsRoundedToSixDecimalsAndNeverBelowOneMillionth) {
    const struct {
        // 0.0123456 is 12345.6 millionths and is stored as 12346 of them, while 0.0123454 goes
        // down to 12345. 0.0000004 would round to zero and -3.0 is negative, so both are raised to
        // the floor of one millionth.
        double given, stored;
    } cases[] = {{0.0000004, 0.000001}, {0.0123456, 0.012346}, {0.0123454, 0.012345}, {0.25, 0.25},
                 {0.0000015, 0.000001}, {-3.0, 0.000001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(S_OK, format->SetFormatPrecision(c.given));
        EXPECT_DOUBLE_EQ(c.stored, format->precision);
    }
}

TEST_F(FormatAdapter, APrecisionThatIsNotFiniteIsRefusedAndNothingStored) {
    // The largest double is itself finite, but a million times that value is not, so it is refused
    // like the others.
    for (double given : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::max()}) {
        SCOPED_TRACE(given);
        EXPECT_EQ(E_INVALIDARG, format->SetFormatPrecision(given));
        EXPECT_EQ(0, format->precisionWrites);
        EXPECT_EQ(0.01, format->precision);
    }
}

TEST_F(FormatAdapter, ADisplayFactorOutsideTheDescriptionsFactorsIsRefused) {
    format->name = "NUM.ADMS";
    // The description has three factors, so 1 to 3 are valid; 0 and 4 lie just outside the range.
    for (int factor : {0, -1, 4}) {
        SCOPED_TRACE(factor);
        EXPECT_EQ(E_INVALIDARG, format->SetFormatDisplayFactor(factor));
    }
    EXPECT_EQ(0, format->factorWrites);
    EXPECT_EQ(S_OK, format->SetFormatDisplayFactor(3));
    EXPECT_EQ(3, format->factor);
    format->name = "NUM.NONE";
    // Without a description there is no range to check against, so even factor 1 fails, with
    // E_FAIL instead of E_INVALIDARG. The factor 3 stored before is kept.
    EXPECT_EQ(E_FAIL, format->SetFormatDisplayFactor(1));
    EXPECT_EQ(3, format->factor);
}

TEST_F(FormatAdapter, OnlyTypesOneAndTwoAreAccepted) {
    EXPECT_EQ(S_OK, format->SetFormatType(2));
    EXPECT_EQ(2, format->type);
    EXPECT_EQ(E_INVALIDARG, format->SetFormatType(3));
    EXPECT_EQ(E_INVALIDARG, format->SetFormatType(0));
    // Still the 2 stored first, so neither refused type was written.
    EXPECT_EQ(2, format->type);
}

TEST_F(FormatAdapter, ANewUnitSwitchesTheNameToItsDefaultDescriptionAndResetsTheFactor) {
    // Starts away from 1 so that the reset can be seen.
    format->factor = 3;
    EXPECT_EQ(S_OK, format->SetFormatUnit(11));
    EXPECT_EQ(11, format->unit);
    EXPECT_EQ(KyrUnicodeString("NUM.ARAD"), format->name);
    EXPECT_EQ(1, format->factor);
    // The same unit again changes nothing.
    format->name = "NUM.DIMM2";
    EXPECT_EQ(S_OK, format->SetFormatUnit(11));
    EXPECT_EQ(KyrUnicodeString("NUM.DIMM2"), format->name);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(FormatAdapter, AUnitWithoutADefaultDescriptionIsRefusedBeforeAnythingIsStored) {
    EXPECT_EQ(E_INVALIDARG, format->SetFormatUnit(9));
    // The default description is looked up before the first write; otherwise the new unit would be
    // stored beside a name that does not match it.
    EXPECT_EQ(0, format->unitWrites);
    EXPECT_EQ(0, format->nameWrites);
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("Unexpected unit", Checks()[0].detail);
}

TEST_F(FormatAdapter, ANewNameSetsTheUnitThatSuitsItsDescription) {
    const struct {
        const char* name;
        // The current unit is kept if it suits the new description: NUM.DINC keeps 5 and NUM.ADMS
        // keeps 101. Otherwise a default replaces it: NUM.DINC turns 3 into 1, and NUM.DIMM2 turns
        // 5 into 0.
        int current, unit;
    } cases[] = {
        {"NUM.DIMM2", 3, 3}, {"NUM.DINC", 3, 1}, {"NUM.DINC", 5, 5}, {"NUM.DIMM2", 5, 0},
        {"NUM.ARAD", 0, 11}, {"NUM.ADMS", 0, 10}, {"NUM.ADMS", 101, 101},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + std::string(" from ") + std::to_string(c.current));
        // Each case starts from another name and from factor 2, so that both the change of name
        // and the reset to 1 are visible.
        format->name = "NUM.DIMM";
        format->unit = c.current;
        format->factor = 2;
        EXPECT_EQ(S_OK, format->SetFormatName(c.name));
        EXPECT_EQ(KyrUnicodeString(c.name), format->name);
        EXPECT_EQ(c.unit, format->unit);
        EXPECT_EQ(1, format->factor);
    }
}

TEST_F(FormatAdapter, ANameTheStandardDoesNotHoldIsRefused) {
    EXPECT_EQ(E_INVALIDARG, format->SetFormatName("NUM.NONE"));
    EXPECT_EQ(E_INVALIDARG, format->SetFormatName(""));
    EXPECT_EQ(KyrUnicodeString("NUM.DIMM"), format->name);
    EXPECT_EQ(0, format->nameWrites);
}

TEST_F(FormatAdapter, TheDisplayUnitFollowsTheDescriptionAndTheDisplayFactor) {
    const struct {
        const char* name;
        int factor, type;
        double precision;
        // For NUM.ADMS the display factor picks the unit: 3 gives 10, 2 gives 101, 1 gives 102.
        // Within one family the global factor decides: 1 gives unit 1 for NUM.DINC, 12 gives 5 for
        // NUM.DIFT. With type 2 the precision counts as well: NUM.DINC answers 6 at 64, 7 at 16
        // and 1 at 0.5, while NUM.DIFT has no match and answers 255.
        int unit;
    } cases[] = {
        {"NUM.ADMS", 3, 1, 0.01, 10}, {"NUM.ADMS", 2, 1, 0.01, 101}, {"NUM.ADMS", 1, 1, 0.01, 102},
        {"NUM.DIMM", 1, 1, 0.01, 0},  {"NUM.DICM", 1, 1, 0.01, 3},   {"NUM.DINC", 1, 1, 0.01, 1},
        {"NUM.DIFT", 1, 1, 0.01, 5},  {"NUM.DIFT", 1, 2, 0.01, 255}, {"NUM.DINC", 1, 2, 64.0, 6},
        {"NUM.DINC", 1, 2, 16.0, 7},  {"NUM.DINC", 1, 2, 0.5, 1},    {"NUM.ARAD", 1, 1, 0.01, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.factor) + " " + std::to_string(c.type));
        format->name = c.name;
        format->factor = c.factor;
        format->type = c.type;
        format->precision = c.precision;
        // No case expects -1, so a call that left the output untouched would be noticed.
        int unit = -1;
        EXPECT_EQ(S_OK, format->GetFormatDisplayUnit(unit));
        EXPECT_EQ(c.unit, unit);
        EXPECT_EQ(c.unit, format->GetDisplayUnit());
    }
    int factors = 0;
    format->name = "NUM.ADMS";
    EXPECT_EQ(S_OK, format->GetAvailableFormatDisplayFactor(factors));
    EXPECT_EQ(3, factors);
}

TEST_F(FormatAdapter, NoStandardIsConsultedWhileTheContainerIsBeingCopied) {
    for (bool light : {false, true}) {
        SCOPED_TRACE(light);
        // Exactly one of the two flags is set in each round, first the second argument, then the
        // third, so each must block the lookup by itself.
        KyrSpecSetClipSource(drawing.container.get(), !light, light);
        int unit = 0;
        EXPECT_EQ(E_FAIL, format->GetFormatDisplayUnit(unit));
        // A failed call still writes its output: 255 replaces the 0 set above.
        EXPECT_EQ(255, unit);
        KyrSpecSetClipSource(drawing.container.get(), false, false);
    }
    int unit = 0;
    // With both flags cleared the same format answers again, so the earlier failure was not
    // remembered.
    EXPECT_EQ(S_OK, format->GetFormatDisplayUnit(unit));
    EXPECT_EQ(0, unit);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(FormatAdapter, AContainerThatDoesNotAnswerItsStandardIsReportedAndGivesNoDescription) {
    // Both functions give null, so asking the container for its standard yields nothing. The
    // result is E_FAIL and 255 as during a copy, but here a check is reported too.
    KyrDictionary::AttachFake(
        "LgcAnndCont", IID_KyrIAnnotationStandard, [] { return static_cast<KyrBaseUnknown*>(nullptr); },
        [](KyrBaseUnknown*) -> void* { return nullptr; }, true);
    int unit = 0;
    EXPECT_EQ(E_FAIL, format->GetFormatDisplayUnit(unit));
    EXPECT_EQ(255, unit);
    EXPECT_FALSE(Checks().empty());
}

TEST_F(FormatAdapter, TheDefaultDescriptionOfEachUnit) {
    const struct {
        int unit;
        // Several units share one default: 0 and 4 lead to NUM.DIMM, 10, 12 and 102 to NUM.ADMS.
        // 255, the answer for an unknown display unit, has none.
        const char* name;
    } cases[] = {{0, "NUM.DIMM"},  {4, "NUM.DIMM"},  {1, "NUM.DINC"},  {8, "NUM.DINC"}, {10, "NUM.ADMS"},
                 {12, "NUM.ADMS"}, {102, "NUM.ADMS"}, {11, "NUM.ARAD"}, {9, ""},         {255, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        // The count below is per case, so checks from the case before must go first.
        ClearChecks();
        EXPECT_EQ(KyrUnicodeString(c.name), format->GetDescrNameFromUnit(c.unit));
        // An empty expected name starts with the terminating zero, which makes the condition false
        // and asks for exactly one check.
        EXPECT_EQ(*c.name ? 0u : 1u, Checks().size());
    }
}

TEST_F(FormatAdapter, TheOlderAccessorsAnswerThePlainValues) {
    format->precision = 0.5;
    format->factor = 2;
    format->type = 2;
    format->unit = 3;
    KyrUnicodeString label;
    // GetLabel answers 1 or 0, not an HRESULT, so its result must not be tested against S_OK.
    EXPECT_EQ(1, format->GetLabel(label));
    EXPECT_EQ(KyrUnicodeString("NUM.DIMM"), label);
    EXPECT_EQ(0.5, format->GetPrecision());
    EXPECT_EQ(2, format->GetDisplayFactor());
    EXPECT_EQ(2, format->GetType());
    EXPECT_EQ(3, format->GetUnit());
    // The older setter rounds like SetFormatPrecision: 123456.7 millionths become 123457.
    format->SetPrecision(0.1234567);
    EXPECT_DOUBLE_EQ(0.123457, format->precision);
    format->SetLabel("NUM.DINC");
    EXPECT_EQ(KyrUnicodeString("NUM.DINC"), format->name);
    format->name = "";
    EXPECT_EQ(0, format->GetLabel(label));
}
