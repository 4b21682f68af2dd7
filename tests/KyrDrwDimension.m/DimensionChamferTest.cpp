// The chamfer settings of a dimension: its representation type, its value format with the reformatting of the
// value's two parts, and its two values.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ChamferConstraint.h"
#include "DimensionSettingsFixture.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrIDrwDimFormat.h"
#include "KyrInternalCheck.h"
#include "StoredClipping.h"
#include "TestDescriptions.h"
#include "contracts/TestDimensionFixture.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimValue.h"

namespace {
// The severity bit is clear, so SUCCEEDED would accept this status just as it accepts S_OK. The
// tests therefore compare it by exact value.
const HRESULT kFrozen = 0x00040201;

// The helper returns void because ASSERT_EQ needs that. A failed assertion leaves this helper
// alone, and its caller runs on.
void CreateNumDisp(const char* name, int family, int factors) {
    KyrDrwNumDispDescr description;
    FillNumDisp(description, name, factors);
    description.Valuate("NDUnit", std::to_string(family).c_str());
    ASSERT_EQ(1, description.CreateDescriptionInModel()) << name;
}

using Settings = std::tuple<std::string, double, int, int>;

// Bundles the four settings of one value part so that a test can compare them with a single
// EXPECT_EQ. The getters' statuses are not looked at: a getter that writes nothing leaves the
// default, 0 or an empty name, which then shows in the comparison. The name is stripped of blanks
// before it is compared.
Settings Read(KyrIDrwDimFormat* format) {
    KyrUnicodeString name;
    double precision = 0.0;
    int type = 0, factor = 0;
    format->GetFormatName(name);
    format->GetFormatPrecision(precision);
    format->GetFormatType(type);
    format->GetFormatDisplayFactor(factor);
    return {name.Strip(2, ' ').str(), precision, type, factor};
}

// Takes the tuple in the order Read returns it: name, precision, type, factor. The first refused
// setter ends the function, so the later settings stay unwritten.
void Write(KyrIDrwDimFormat* format, const Settings& settings) {
    ASSERT_EQ(S_OK, format->SetFormatName(std::get<0>(settings).c_str()));
    ASSERT_EQ(S_OK, format->SetFormatPrecision(std::get<1>(settings)));
    ASSERT_EQ(S_OK, format->SetFormatType(std::get<2>(settings)));
    ASSERT_EQ(S_OK, format->SetFormatDisplayFactor(std::get<3>(settings)));
}

class DimensionChamfer : public DimensionSettingsTest {
protected:
    // The order matters: the base fixture makes the dimension, the descriptions get the names the
    // formats refer to, and the type is set before the chamfer interface is asked for.
    void SetUp() override {
        DimensionSettingsTest::SetUp();
        DimensionBuilder::CreateAllBlocks(dimension);
        CreateNumDisp("NUM.DIMM", 1, 1);
        CreateNumDisp("NUM.ADMS", 4, 3);
        CreateNumDisp("NUM.MYLEN", 1, 2);
        SetDimType(14);
        chamfer = Chamfer();
        ASSERT_TRUE(chamfer);
        // Drops the reports raised during set-up, so a test that expects Checks() to be empty sees
        // its own calls.
        ClearChecks();
    }
    void TearDown() override {
        // The handler is released before the base fixture takes down the dimension behind it.
        chamfer = nullptr;
        DimensionSettingsTest::TearDown();
    }
    // Reads the attribute model directly, so a test can tell what was stored from what the chamfer
    // interface answers.
    int StoredRepresentationType() const {
        int type = 0;
        AttributeModel()->GetChamferRepType(type);
        return type;
    }
    int StoredFormat() const {
        int format = 0;
        AttributeModel()->GetChamferValFormat(format);
        return format;
    }
    // The leading :: picks the free function; without it the method would call itself.
    void Clip() const { ASSERT_NO_FATAL_FAILURE(::Clip(dimension.feature.get())); }
    bool Clipped() const { return IsClipped(dimension.feature.get()); }
    int LineRepresentation() const { return LineOctet(DimensionLineBlock.Representation().SlotIndex); }
    // Positions count from 1: the chamfer's first part is 1, its second is 2.
    KyrIDrwDimFormat_var Format(int position) const { return value->GetMainComponent()->GetFormat(position); }

    KyrIDftDimChamfer_var chamfer;
};

TEST_F(DimensionChamfer, ARepresentationThatMayNotChangeIsReportedAndKept) {
    AttributeModel()->SetChamferRepType(3);
    int type = 0;
    EXPECT_EQ(S_OK, chamfer->GetRepresentationType(&type));
    EXPECT_EQ(3, type);
    EXPECT_EQ(E_INVALIDARG, chamfer->GetRepresentationType(nullptr));

    struct Case {
        const char* what;
        int creationType;
        bool impossibleUpdate;
    };
    // Each case freezes the dimension by one means alone: creation type 5 without the colour, or
    // the ordinary creation type 3 with the impossible-update colour.
    for (const Case& c : {Case{"isolated", 5, false}, Case{"impossible update", 3, true}}) {
        DimensionModel()->SetCreationType(c.creationType);
        if (c.impossibleUpdate) KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(dimension.feature.get(), 0, 1);
        // The clipping is a witness: an accepted change of representation drops it, so finding it
        // afterwards shows that neither the refused call nor the one with the same value touched
        // the drawing.
        Clip();
        // A frozen dimension still fills in the type; the status alone tells the caller that it
        // may not change.
        EXPECT_EQ(kFrozen, chamfer->GetRepresentationType(&type)) << c.what;
        EXPECT_EQ(3, type) << c.what;
        EXPECT_EQ(E_FAIL, chamfer->SetRepresentationType(2)) << c.what;
        // Writing the value already stored is no change, so it succeeds even on a frozen
        // dimension.
        EXPECT_EQ(S_OK, chamfer->SetRepresentationType(3)) << c.what;
        EXPECT_EQ(3, StoredRepresentationType()) << c.what;
        EXPECT_TRUE(Clipped()) << c.what;
        // Both means of freezing are undone, whichever the case used, so the next case starts from
        // a dimension that may change.
        KyrDrwDimBuildToolbox::UnsetImpossibleUpdateColor(dimension.feature.get());
        DimensionModel()->SetCreationType(3);
    }
}

TEST_F(DimensionChamfer, OnlyKnownTypesAndFormatsAreWritten) {
    AttributeModel()->SetChamferRepType(3);
    AttributeModel()->SetChamferValFormat(2);
    Clip();
    ClearChecks();
    // The accepted types are 2 and 3. The value 258 is 256 + 2, so its low octet alone would pass
    // for type 2; the range check has to see the whole integer.
    for (int type : {0, 1, 4, -1, 258}) {
        EXPECT_EQ(E_INVALIDARG, chamfer->SetRepresentationType(type)) << type;
        EXPECT_EQ(3, StoredRepresentationType()) << type;
    }
    // Formats 1 to 4 are accepted, so 0 and 5 are the nearest values outside. Again 258 would look
    // like 2 if it were cut to an octet first.
    for (int format : {0, 5, -1, 258}) {
        EXPECT_EQ(E_INVALIDARG, chamfer->SetValueFormat(KyrDrwDimChfValFormat(format))) << format;
        EXPECT_EQ(2, StoredFormat()) << format;
    }
    EXPECT_TRUE(Clipped());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionChamfer, OneExtensionLineDropsTheClippingAndTheLinesSecondaryParts) {
    struct Case {
        int from, to, lineBefore, lineAfter;
    };
    // Going from 3 to 2 takes the secondary part, worth 2, off the line: 3 becomes 1, 2 becomes 0,
    // and 1 stays 1. Going from 2 to 3 leaves the line as it was.
    const Case cases[] = {{3, 2, 3, 1}, {3, 2, 2, 0}, {3, 2, 1, 1}, {2, 3, 3, 3}, {2, 3, 2, 2}};
    for (const Case& c : cases) {
        // The line takes 2 and 3 only while the chamfer is drawn on two extension lines.
        AttributeModel()->SetChamferRepType(3);
        Line()->SetRepresentation(c.lineBefore);
        ASSERT_EQ(c.lineBefore, LineRepresentation());
        // The starting type is written on the attribute model, past the chamfer interface, so the
        // line keeps lineBefore even when the case starts from type 2.
        AttributeModel()->SetChamferRepType(c.from);
        Clip();
        EXPECT_EQ(S_OK, chamfer->SetRepresentationType(c.to)) << c.from << " " << c.lineBefore;
        EXPECT_EQ(c.to, StoredRepresentationType());
        EXPECT_EQ(c.lineAfter, LineRepresentation()) << c.from << " " << c.lineBefore;
        // The clipping goes in both directions, also where the line representation does not
        // change.
        EXPECT_FALSE(Clipped()) << c.from << " " << c.lineBefore;
    }
}

TEST_F(DimensionChamfer, AChangeOfFormatMovesEachPartsSettingsToAPartOfTheSameKind) {
    const Settings length{"NUM.MYLEN", 0.5, 1, 2};
    const Settings angle{"NUM.ADMS", 0.1, 1, 2};
    // In format 4 the first part is the angle and the second the length; format 3 has them the
    // other way round. The settings must therefore change places.
    AttributeModel()->SetChamferValFormat(4);
    Write(Format(1).get(), angle);
    Write(Format(2).get(), length);
    ASSERT_EQ(S_OK, chamfer->SetValueFormat(KyrDrwDimChfValFormat(3)));
    EXPECT_EQ(3, StoredFormat());
    EXPECT_EQ(length, Read(Format(1).get()));
    EXPECT_EQ(angle, Read(Format(2).get()));

    // Back to one length and then to two lengths: the second part takes the first part's length settings.
    ASSERT_EQ(S_OK, chamfer->SetValueFormat(KyrDrwDimChfValFormat(1)));
    ASSERT_EQ(S_OK, chamfer->SetValueFormat(KyrDrwDimChfValFormat(2)));
    EXPECT_EQ(length, Read(Format(1).get()));
    EXPECT_EQ(length, Read(Format(2).get()));
    // Setting the format already in force succeeds and raises no check.
    EXPECT_EQ(S_OK, chamfer->SetValueFormat(KyrDrwDimChfValFormat(2)));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionChamfer, APartThatBecomesAnAngleTakesTheStandardsAngleDefaults) {
    const Settings length{"NUM.MYLEN", 0.5, 1, 2};
    AttributeModel()->SetChamferValFormat(2);
    Write(Format(1).get(), length);
    Write(Format(2).get(), length);
    ASSERT_EQ(S_OK, chamfer->SetValueFormat(KyrDrwDimChfValFormat(3)));
    EXPECT_EQ(length, Read(Format(1).get()));
    // Format 2 had two lengths, so there are no angle settings to move. The second part gets
    // defaults instead of keeping NUM.MYLEN, while the first stays a length and keeps its own.
    EXPECT_EQ((Settings{"NUM.ADMS", 0.01, 1, 3}), Read(Format(2).get()));
    KyrDrwDimChfValFormat format{};
    EXPECT_EQ(S_OK, chamfer->GetValueFormat(&format));
    EXPECT_EQ(3, format);
    EXPECT_EQ(E_INVALIDARG, chamfer->GetValueFormat(nullptr));
}

// A drafting standard whose angle style names a description of three factors.
class StyledChamfer : public DimensionChamfer {
protected:
    // The style is put into the standard before the base set-up runs, so it is in place when the
    // dimension is built.
    void SetUp() override {
        const std::string prefix = "Styles.AngleDimension.Default.ValueDisplayFormat.MainValue.";
        standard.Texts(prefix + "Name", {"NUM.ADMS"})
            .Integers(prefix + "DisplayedFactorNumber", {1})
            .Reals(prefix + "Precision", {0.5});
        DimensionChamfer::SetUp();
    }
};

TEST_F(StyledChamfer, APartThatBecomesAnAngleTakesTheAngleStyleWithItsFactorCountedFromTheOtherEnd) {
    const Settings length{"NUM.MYLEN", 0.25, 1, 2};
    AttributeModel()->SetChamferValFormat(2);
    Write(Format(1).get(), length);
    Write(Format(2).get(), length);
    ASSERT_EQ(S_OK, chamfer->SetValueFormat(KyrDrwDimChfValFormat(4)));
    // NUM.ADMS has three factors, so the style's factor 1 counted from the other end is 3 - 1 + 1
    // = 3. The precision 0.5 is the style's, not the 0.01 used without one.
    EXPECT_EQ((Settings{"NUM.ADMS", 0.5, 1, 3}), Read(Format(1).get()));
    EXPECT_EQ(length, Read(Format(2).get()));
}

// The values are the local model's first two: its constraint's parameters, else its value object's value.
TEST_F(DimensionChamfer, TheValuesAreTheLocalModelsFirstTwo) {
    // The value 6.0 differs from every constraint parameter below, so it shows when the value
    // object was the source.
    KyrIDrwDimDimension_var(dimension.feature.get())->GetValue()->SetValue(6.0);
    // A measured chamfer constraint on two lines lists its length along the edge (metres) and its angle.
    const ChamferLines at;
    std::vector<KyrBaseUnknown_var> measuredLines, drivingLines;
    KyrISpecObject_var measured = MakeChamferConstraint(drawing, false, measuredLines, at);
    ASSERT_TRUE(measured);
    ASSERT_NO_FATAL_FAILURE(SetDimensionHolder(dimension.feature.get(), measured.get()));
    double first = -1.0, second = -1.0;
    EXPECT_EQ(S_OK, chamfer->GetValues(&first, &second));
    // The line geometry is in millimetres and the answer in metres, hence the division by 1000.
    // The results are computed, so they are compared with a tolerance; the parameters further down
    // come through unchanged and are compared exactly.
    EXPECT_NEAR(at.Along() / 1000.0, first, 1.0e-15);
    EXPECT_NEAR(at.Angle(), second, 1.0e-12);

    // A driving one lists the parameters it holds: three, one; without constraint, the value object's value.
    KyrISpecObject_var driving = MakeChamferConstraint(drawing, true, drivingLines, at);
    ASSERT_TRUE(driving);
    struct Case {
        std::vector<double> parameters;
        bool constrained;
        double first, second;
    };
    // Of three parameters the third, 0.007, is ignored. With one parameter, or with the value
    // object's single value, the second result is 0.
    const Case cases[] = {
        {{0.0025, 0.5, 0.007}, true, 0.0025, 0.5},
        {{0.003}, true, 0.003, 0.0},
        {{}, false, 6.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters.size());
        ASSERT_NO_FATAL_FAILURE(SetChamferParameters(driving.get(), c.parameters));
        ASSERT_NO_FATAL_FAILURE(SetDimensionHolder(dimension.feature.get(), c.constrained ? driving.get() : nullptr));
        // Both results are reset to -1, so an expected 0 has to be written by the call and cannot
        // be left over from the previous case.
        first = -1.0;
        second = -1.0;
        EXPECT_EQ(S_OK, chamfer->GetValues(&first, &second));
        EXPECT_EQ(c.first, first);
        EXPECT_EQ(c.second, second);
    }
    EXPECT_EQ(E_INVALIDARG, chamfer->GetValues(&first, nullptr));
    EXPECT_TRUE(Checks().empty());
}

// A dimension that answers no local model has no values: a failed check, both values 0.
TEST_F(DimensionChamfer, WithoutLocalModelTheValuesAreZero) {
    TestDimensionObjects::WithoutLocalModel();
    // The results start at -1 to show that the failing call itself sets them to 0.
    double first = -1.0, second = -1.0;
    EXPECT_EQ(E_UNEXPECTED, chamfer->GetValues(&first, &second));
    EXPECT_EQ(0.0, first);
    EXPECT_EQ(0.0, second);
    EXPECT_EQ(1u, Checks().size());
}
}  // namespace
