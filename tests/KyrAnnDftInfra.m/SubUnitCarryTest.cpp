// Values written in sub-units (degrees, minutes, seconds) are rounded once to the step shown, so that a rounding up
// carries into every larger sub-unit. The expected sub-units come from integer arithmetic on hundredths of a second.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "KyrAnnVersionServices.h"
#include "KyrDrwAnnNumericalDescription.h"
#include "KyrMathConstants.h"
#include "TestDescriptions.h"
#include "VelmoraTest.h"

namespace {
struct Field {
    const char* name;
    const char* value;
};

// An angle description in degrees with the factors stored as the standards store them (16-digit decimals).
struct Layout {
    const char* trace;
    std::vector<Field> fields;
    int factors;
    std::vector<std::string> separators;  // by factor index, smallest first
    std::vector<long long> units;         // size of each factor in hundredths of a second
};

const Layout kDegreesMinutesSeconds = {"degrees, minutes, seconds",
                                       {{"NDName", "NUM.ADMS"},
                                        {"NDFact_1", "0.000277777777777778"},
                                        {"NDFact_2", "0.0166666666666667"},
                                        {"NDFact_3", "1.0"},
                                        {"NDSepar_1", "\""},
                                        {"NDSepar_2", "'"},
                                        {"NDSepar_3", ""}},
                                       3,
                                       {"\"", "'", "\xC2\xB0"},
                                       {100, 6000, 360000}};
// The dual value of an angle dimension in a second description: degrees and minutes.
const Layout kDualDegreesMinutes = {"dual: degrees, minutes",
                                    {{"NDName", "NUM.DUAL"},
                                     {"NDFact_1", "0.0166666666666667"},
                                     {"NDFact_2", "1.0"},
                                     {"NDSepar_1", "'"},
                                     {"NDSepar_2", "d"}},
                                    2,
                                    {"'", "d"},
                                    {6000, 360000}};

void Describe(KyrDrwNumDispDescr& description, const Layout& layout) {
    FillNumDisp(description, "NUM.TEST", layout.factors);
    description.Valuate("NDType", "2");
    description.Valuate("NDUnit", "4");
    description.Valuate("NDSepNum", "11");
    description.Valuate("NDFinZer", "1");
    for (const Field& field : layout.fields) description.Valuate(field.name, field.value);
}

double Radians(long long hundredths) {
    return static_cast<double>(hundredths) / 360000.0 * KyrPI / 180.0;
}

// The text cut back into its sign and sub-units, each a number followed by its separator; a sub-unit not written
// is zero. The smallest shown keeps its fraction, in hundredths of a second.
struct Read {
    bool negative = false;
    long long parts[3] = {0, 0, 0};
    bool ok = true;
};

Read ReadText(const std::string& text, const Layout& layout, int smallest) {
    Read read;
    size_t at = 0;
    if (text.compare(0, 1, "-") == 0) {
        read.negative = true;
        at = 1;
    }
    while (at < text.size()) {
        size_t end = at;
        while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.')) ++end;
        const double number = std::strtod(text.substr(at, end - at).c_str(), nullptr);
        int index = -1;
        for (int i = 0; i < layout.factors; ++i)
            if (text.compare(end, layout.separators[i].size(), layout.separators[i]) == 0) index = i;
        if (end == at || index < smallest) return Read{false, {}, false};
        read.parts[index] =
            index == smallest ? std::llround(number * static_cast<double>(layout.units[index])) : std::llround(number);
        at = end + layout.separators[index].size();
    }
    return read;
}
}  // namespace

class SubUnitCarry : public VelmoraTest {};

TEST_F(SubUnitCarry, EachStepRoundsOnceAndCarriesIntoEveryLargerSubUnit) {
    const struct {
        const Layout& layout;
        int displayFactor;
        double precision;
        long long step;  // in hundredths of a second
    } steps[] = {
        {kDegreesMinutesSeconds, 3, 0.1, 10},    {kDegreesMinutesSeconds, 3, 1.0, 100},
        {kDegreesMinutesSeconds, 3, 10.0, 1000}, {kDegreesMinutesSeconds, 2, 1.0, 6000},
        {kDegreesMinutesSeconds, 2, 0.1, 600},   {kDegreesMinutesSeconds, 1, 1.0, 360000},
        {kDualDegreesMinutes, 2, 1.0, 6000},     {kDualDegreesMinutes, 2, 0.5, 3000},
        {kDualDegreesMinutes, 1, 1.0, 360000},
    };
    // Every carry: into the minute, the degree, and past a full turn.
    const long long carries[] = {6000, 360000, 129600000};
    for (const auto& s : steps) {
        const Layout& layout = s.layout;
        const int smallest = layout.factors - s.displayFactor;
        std::vector<long long> values;
        for (long long carry : carries) {
            if (carry <= s.step) continue;
            // An exact half step below the carry goes up across it; a hundredth less stays below.
            values.push_back(carry - s.step / 2);
            values.push_back(carry - s.step / 2 - 1);
            values.push_back(carry + s.step / 2 - 1);
        }
        for (long long magnitude : values) {
            for (int sign : {1, -1}) {
                const long long value = sign * magnitude;
                SCOPED_TRACE(std::string(layout.trace) + ", display factor " + std::to_string(s.displayFactor) +
                             ", step " + std::to_string(s.step) + ", value " + std::to_string(value));
                // Halves go away from zero.
                const long long rounded = (2 * magnitude + s.step) / (2 * s.step) * s.step;
                long long expected[3] = {0, 0, 0};
                long long rest = rounded;
                for (int i = layout.factors - 1; i > smallest; --i) {
                    expected[i] = rest / layout.units[i];
                    rest %= layout.units[i];
                }
                expected[smallest] = rest;

                KyrDrwNumDispDescr description;
                Describe(description, layout);
                KyrDrwAnnNumericalDescription numerical(&description, KyrAnnConfiguration(64240, 0, 1.0, 0));
                const std::string text =
                    numerical.FormatValue(Radians(value), s.precision, s.displayFactor).ConvertToChar();
                const Read read = ReadText(text, layout, smallest);
                ASSERT_TRUE(read.ok) << text;
                EXPECT_EQ(sign < 0 && rounded != 0, read.negative) << text;
                for (int i = smallest; i < layout.factors; ++i) EXPECT_EQ(expected[i], read.parts[i]) << text;
            }
        }
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(SubUnitCarry, ValuesJustUnderAWholeSubUnitWriteTheCarry) {
    const struct {
        double value;
        double precision;
        int displayFactor;
        const char* text;
    } cases[] = {
        {0.5, 1.0, 2,
         "28\xC2\xB0"
         "39'"},
        {Radians(53950), 1.0, 3, "9'0\""},
        {Radians(59730), 10.0, 3, "10'0\""},
        {-Radians(59730), 10.0, 3, "-10'0\""},
        {Radians(129599950), 1.0, 3,
         "360\xC2\xB0"
         "0\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        KyrDrwNumDispDescr description;
        Describe(description, kDegreesMinutesSeconds);
        KyrDrwAnnNumericalDescription numerical(&description, KyrAnnConfiguration(64240, 0, 1.0, 0));
        EXPECT_EQ(KyrUnicodeString(c.text), numerical.FormatValue(c.value, c.precision, c.displayFactor));
    }
    EXPECT_TRUE(Checks().empty());
}
