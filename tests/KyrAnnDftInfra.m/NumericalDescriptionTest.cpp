// The text of a value after a numerical-display description, and finding a description by name.
#include <cmath>
#include <limits>

#include "KyrAnnVersionServices.h"
#include "KyrDrwAnnNumericalDescription.h"
#include "KyrIContainer.h"
#include "KyrMathConstants.h"
#include "KyrTrace.h"
#include "TestDescriptions.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Formats values through KyrDrwAnnNumericalDescription and compares the text, the reports and the
// lookup by name with what the description asks for. Describe fills a description with a plain
// base and then applies the fields of a test row on top, and Format wraps it with a configuration
// and writes one value. Values that can be written leave no report, refused ones give an empty
// text with one report, and a unit that does not fit its type gives a report as well as the text.
// Reports collect across calls, so tests that count them clear them before each row.
struct Field {
    const char* name;
    const char* value;
};

// A one-factor metric description writing "." as decimal separator, no separators, no zero options; then the
// fields given.
void Describe(KyrDrwNumDispDescr& description, std::initializer_list<Field> fields, int factors = 1) {
    // The filling comes first and the row's fields last, since a later Valuate replaces an earlier
    // one: a row with NDFinZer "2" overrides the "1" set here.
    FillNumDisp(description, "NUM.TEST", factors);
    description.Valuate("NDSepar_1", "");
    description.Valuate("NDSepNum", "11");
    description.Valuate("NDSep1000", "6");
    description.Valuate("NDFinZer", "1");
    for (const Field& field : fields) description.Valuate(field.name, field.value);
}

// The factors run from the smallest unit to the largest: 1/3600 for seconds, 1/60 for minutes and
// 1 for degrees. Type 2 goes with unit 4; other tests show that type 2 with unit 1 is reported.
const std::initializer_list<Field> kAngle = {{"NDName", "NUM.ADMS"},
                                             {"NDType", "2"},
                                             {"NDUnit", "4"},
                                             {"NDFact_1", "0.000277777777777778"},
                                             {"NDFact_2", "0.0166666666666667"},
                                             {"NDFact_3", "1.0"},
                                             {"NDSepar_1", "\""},
                                             {"NDSepar_2", "'"},
                                             {"NDSepar_3", ""}};

// The default version lies above 62140, so rounding includes the nudge unless a test passes a
// lower version.
KyrUnicodeString Format(KyrDrwNumDispDescr& description, double value, double precision, int factor,
                        int version = 64240) {
    KyrDrwAnnNumericalDescription numerical(&description, KyrAnnConfiguration(version, 0, 1.0, 0));
    return numerical.FormatValue(value, precision, factor);
}

// The decimal digits of a whole number with "," before every third digit from the right.
std::string Grouped(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits is left. For "1234567" that is before
        // index 1, with six left, and index 4, with three left, giving "1,234,567". The test on i
        // keeps "123" from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}
}  // namespace

class NumericalDescription : public VelmoraTest {};

TEST_F(NumericalDescription, ValuesAreRoundedAndWrittenAfterTheDescription) {
    const struct {
        const char* trace;
        std::initializer_list<Field> fields;
        int factors;
        // Angles are given in radians and written in degrees. With three factors 30.5 degrees
        // splits into 30 degrees, 30 minutes and 0 seconds; with one factor 30.75 is rounded to
        // the step of 1 degree and gives 31.
        double value, precision;
        int factor;
        // The global factor divides: 125 with a factor of 10 gives 12.5. A value that rounds to
        // zero loses its sign, so -0.004 at a step of 0.01 is "0".
        const char* text;
    } cases[] = {
        {"metric", {}, 1, 12.3456, 0.01, 1, "12.35"},
        {"negative", {}, 1, -12.3456, 0.01, 1, "-12.35"},
        {"negative zero", {}, 1, -0.004, 0.01, 1, "0"},
        {"trailing zeros dropped", {}, 1, 12.3, 0.01, 1, "12.3"},
        {"trailing zeros kept", {{"NDFinZer", "2"}}, 1, 12.3, 0.01, 1, "12.30"},
        {"leading zeros of the fraction", {}, 1, 3.05, 0.01, 1, "3.05"},
        {"grouping", {{"NDExise", "2"}}, 1, 1234567.0, 1.0, 1, "1,234,567"},
        {"no grouping", {}, 1, 1234567.0, 1.0, 1, "1234567"},
        {"inch", {{"NDUnit", "2"}}, 1, 25.4, 0.01, 1, "1"},
        {"global factor", {{"NDGlobFact", "10"}}, 1, 125.0, 0.1, 1, "12.5"},
        {"unit separator", {{"NDSepar_1", "mm"}}, 1, 2.5, 0.1, 1, "2.5mm"},
        {"degrees, minutes, seconds", kAngle, 3, 30.5 * KyrPI / 180.0, 1.0, 3,
         "30\xC2\xB0"
         "30'0\""},
        {"degrees only", kAngle, 3, 30.75 * KyrPI / 180.0, 1.0, 1, "31\xC2\xB0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        // A new description for each row keeps the fields of one row from reaching the next.
        KyrDrwNumDispDescr description;
        Describe(description, c.fields, c.factors);
        EXPECT_EQ(KyrUnicodeString(c.text), Format(description, c.value, c.precision, c.factor));
    }
    EXPECT_TRUE(Checks().empty());
}

// A value exactly half a step from zero goes away from zero on either side, with and without the nudge of
// configurations from 62140 on; the steps and halves are exact in binary, so no nudge decides the row. A zero
// whole part before a fraction is not written (the description does not show a zero last factor).
TEST_F(NumericalDescription, HalfAStepFromZeroGoesAwayFromZeroOnBothSides) {
    // Worked in steps: -0.375 / 0.25 is -1.5, which goes to -2 steps and gives "-.5"; -1.25 / 0.5
    // is -2.5, which goes to -3 and gives "-1.5". The row with -0.2490234375 is about -0.498
    // steps, just short of a half, and must stay "0" even with the nudge.
    const struct {
        double value, precision;
        const char* text;
    } cases[] = {
        {-0.25, 0.5, "-.5"},    {0.25, 0.5, ".5"},     {-0.5, 1.0, "-1"},         {0.5, 1.0, "1"},
        {-0.125, 0.25, "-.25"}, {-0.375, 0.25, "-.5"}, {-0.2490234375, 0.5, "0"}, {-1.25, 0.5, "-1.5"},
    };
    // Version 0 is below 62140 and rounds without the nudge, 64240 with it; both must give the
    // same text.
    for (int version : {0, 64240}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(version) + ": " + std::to_string(c.value) + " at " +
                         std::to_string(c.precision));
            KyrDrwNumDispDescr description;
            Describe(description, {});
            EXPECT_EQ(KyrUnicodeString(c.text), Format(description, c.value, c.precision, 1, version));
        }
    }
    EXPECT_TRUE(Checks().empty());
}

// The thousands separator goes before every third digit from the right of the whole part, at every digit count
// an integer of the text can have, on both signs and before a fraction; without grouping no separator is written.
TEST_F(NumericalDescription, TheThousandsSeparatorGroupsEveryDigitCount) {
    // Prefixes of this string give one to ten digits, and the longest, 1234567890, still fits a
    // signed 32-bit integer.
    const std::string all = "1234567890";
    for (size_t count = 1; count <= all.size(); ++count) {
        const std::string digits = all.substr(0, count);
        const double whole = std::stod(digits);
        SCOPED_TRACE(digits);
        KyrDrwNumDispDescr grouped, plain;
        // The two descriptions differ in NDExise alone. NDSep1000 is set in both, so it is NDExise
        // "2" that turns grouping on.
        Describe(grouped, {{"NDExise", "2"}});
        Describe(plain, {});
        EXPECT_EQ(KyrUnicodeString(Grouped(digits)), Format(grouped, whole, 1.0, 1));
        EXPECT_EQ(KyrUnicodeString("-" + Grouped(digits)), Format(grouped, -whole, 1.0, 1));
        // The added half is exact in binary and a whole step of 0.5, so it changes neither the
        // whole part nor its grouping.
        EXPECT_EQ(KyrUnicodeString(Grouped(digits) + ".5"), Format(grouped, whole + 0.5, 0.5, 1));
        EXPECT_EQ(KyrUnicodeString(digits), Format(plain, whole, 1.0, 1));
    }
    EXPECT_TRUE(Checks().empty());
}

// With three factors stored, display factors 0 and 4 lie just outside the range. The other rows
// keep a valid factor of 3, so the precision alone causes the refusal.
TEST_F(NumericalDescription, BadArgumentsWriteNothingAndAreReported) {
    const struct {
        double precision;
        int factor;
    } cases[] = {{1.0, 0},
                 {1.0, 4},
                 {0.0000005, 3},
                 {std::numeric_limits<double>::quiet_NaN(), 3},
                 {std::numeric_limits<double>::infinity(), 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.precision) + " " + std::to_string(c.factor));
        // Cleared for each row, so that the count of one below belongs to this call.
        ClearChecks();
        KyrDrwNumDispDescr description;
        Describe(description, kAngle, 3);
        EXPECT_EQ(KyrUnicodeString(), Format(description, 1.0, c.precision, c.factor));
        ASSERT_EQ(1u, Checks().size());
        EXPECT_EQ("BOOL IS FALSE", Checks()[0].kind);
    }
}

// The precision and the display factor are ones that work elsewhere, so the refusal comes from the
// stored field or the value. In the row with the tiny global factor, 1e10 / 1e-300 would be 1e310,
// beyond the range of a double, although both numbers are finite.
TEST_F(NumericalDescription, StoredFactorsAndValuesThatCannotBeWrittenGiveTheEmptyText) {
    const struct {
        const char* trace;
        std::initializer_list<Field> fields;
        double value;
    } cases[] = {
        {"global factor 0", {{"NDGlobFact", "0"}}, 12.0},
        {"sub-unit factor 0", {{"NDFact_1", "0"}}, 12.0},
        {"not a number", {}, std::numeric_limits<double>::quiet_NaN()},
        {"infinite", {}, -std::numeric_limits<double>::infinity()},
        {"beyond the integers", {}, 1e300},
        {"tiny global factor", {{"NDGlobFact", "1e-300"}}, 1e10},
        {"no factor", {{"NDFact", "0"}}, 12.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        ClearChecks();
        KyrDrwNumDispDescr description;
        Describe(description, c.fields);
        EXPECT_EQ(KyrUnicodeString(), Format(description, c.value, 0.01, 1));
        ASSERT_EQ(1u, Checks().size());
        EXPECT_EQ("BOOL IS FALSE", Checks()[0].kind);
    }
}

// The factor count is read from the stored description: one beyond the three factors a description holds is
// refused for every display factor, before any factor is read.
TEST_F(NumericalDescription, AStoredFactorCountBeyondThreeGivesTheEmptyText) {
    // 1 and 3 are display factors that a three-factor description accepts, and 4 equals the stored
    // count, so comparing the display factor with that count would not be enough to refuse it.
    for (int displayFactor : {1, 3, 4}) {
        SCOPED_TRACE(displayFactor);
        ClearChecks();
        KyrDrwNumDispDescr description;
        // The three factors themselves are usable, which leaves the count of 4 as the reason for
        // the refusal.
        Describe(description, {{"NDFact", "4"}, {"NDFact_1", "60"}, {"NDFact_2", "60"}, {"NDFact_3", "1"}});
        EXPECT_EQ(KyrUnicodeString(), Format(description, 12.0, 0.01, displayFactor));
        ASSERT_EQ(1u, Checks().size());
        EXPECT_EQ("BOOL IS FALSE", Checks()[0].kind);
    }
}

// Type 3 passes the consistency check of a description, yet the formatter reports it as
// unsupported, so being consistent does not mean that a type can be converted.
TEST_F(NumericalDescription, AnIncoherentUnitIsReportedAndTheValueWrittenUnconverted) {
    const struct {
        const char* type;
        const char* unit;
        const char* detail;
    } cases[] = {{"1", "4", "Format unit and type are incoherents."},
                 {"2", "1", "Format unit and type are incoherents."},
                 {"3", "1", "Unsupported format type"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.detail);
        ClearChecks();
        KyrDrwNumDispDescr description;
        Describe(description, {{"NDType", c.type}, {"NDUnit", c.unit}});
        // Unlike a bad argument, a unit that does not fit costs just the conversion: 2.5 comes out
        // as given, with one report.
        EXPECT_EQ(KyrUnicodeString("2.5"), Format(description, 2.5, 0.1, 1));
        ASSERT_EQ(1u, Checks().size());
        EXPECT_EQ(c.detail, Checks()[0].detail);
    }
}

TEST_F(NumericalDescription, ADescriptionIsFoundByNameInTheDrawingsStandard) {
    TestDrawing drawing("NumericalDrawing");
    KyrDrwNumDispDescr stored;
    Describe(stored, {{"NDName", "NUM.FOUND"}});
    // The description has to be in the model before the lookup, which searches by the name given
    // in NDName.
    ASSERT_EQ(1, stored.CreateDescriptionInModel());
    KyrIContainer_var container(drawing.container.get());
    const KyrAnnConfiguration configuration(64240, 0, 1.0, 0);
    // Tracing is switched on before the lookups because the test also reads their messages from
    // the session output.
    KyrTrace::SetActive("DFTNUMDESC", 1);
    KyrIAnnNumericalDescription_var description;
    EXPECT_EQ(S_OK, getAnnNumericalDecription(container, "NUM.FOUND", configuration, description));
    ASSERT_TRUE(description);
    EXPECT_EQ(KyrUnicodeString("12.35"), description->FormatValue(12.3456, 0.01, 1));
    EXPECT_NE(std::string::npos, KyrTrace::SessionOutput().find("Retrieving description NUM.FOUND\n"));
    // The variable still holds the description found above, so the check after this call shows
    // that a failed lookup clears it.
    EXPECT_EQ(E_FAIL, getAnnNumericalDecription(container, "NUM.NONE", configuration, description));
    EXPECT_FALSE(description);
    EXPECT_NE(std::string::npos, KyrTrace::SessionOutput().find("Lgc Description not found\n"));
    // A name that is not found is traced but not reported; a null container, tried next, is
    // reported and has an error code of its own.
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(E_UNEXPECTED, getAnnNumericalDecription(nullptr, "NUM.FOUND", configuration, description));
    EXPECT_FALSE(Checks().empty());
}
