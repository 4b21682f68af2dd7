// When a dimension offers the auto mode and the value side, and how both settings are read and written.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "DimensionObjectTest.h"
#include "KyrIDftDimCumulate.h"

namespace {
// The status an availability query returns and the flag it writes. They are checked apart, because
// "not offered" comes both as {S_OK, 0} and as {S_FALSE, 0}, and GetValueSide later answers
// differently for the two.
struct Setting {
    HRESULT status;
    int available;
};

// One row of the table: the state Apply writes into a dimension, then the two answers expected
// from it. The rows are filled by position, so a field added in the middle shifts the values of
// each row.
struct RuleCase {
    const char* name;
    int type;
    int representation;
    int symmetry;
    std::optional<int> symbols;  // end symbols of a diameter
    // Empty leaves the slot unwritten, which is a case of its own: a chamfer without a stored type
    // is treated like the two-sided one, 3, and not like the one-sided one, 2.
    std::optional<int> chamferRepType;
    bool cumulated;
    bool foreshortened;
    Setting autoMode;
    Setting valueSide;
};

// GoogleTest finds this through the namespace of RuleCase and prints the row's name in a failure
// instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const RuleCase& rule) {
    return out << rule.name;
}

// Neighbouring rows mostly differ in one setting, so a failing row points at the rule that broke.
// With representation 1 a plain distance offers neither setting, and symmetry 1 alone turns both
// on. The cumulated and foreshortened rows repeat two offered rows, distance 0 and radius 1, with
// just that flag added, and both answers drop to {S_OK, 0}.
const RuleCase kRules[] = {
    {"distance, representation 0", 0, 0, 0, {}, {}, false, false, {S_OK, 1}, {S_OK, 1}},
    {"distance, representation 1", 0, 1, 0, {}, {}, false, false, {S_OK, 0}, {S_FALSE, 0}},
    {"symmetric distance, representation 1", 0, 1, 1, {}, {}, false, false, {S_OK, 1}, {S_OK, 1}},
    {"distance, representation 2", 0, 2, 0, {}, {}, false, false, {S_OK, 0}, {S_OK, 0}},
    {"symmetric distance, representation 3", 0, 3, 1, {}, {}, false, false, {S_OK, 0}, {S_OK, 1}},
    {"distance, representation 5", 0, 5, 0, {}, {}, false, false, {S_OK, 1}, {S_OK, 0}},
    {"radius, representation 1", 5, 1, 0, {}, {}, false, false, {S_OK, 1}, {S_OK, 1}},
    {"radius, representation 2", 5, 2, 0, {}, {}, false, false, {S_OK, 0}, {S_OK, 1}},
    {"type 7, representation 1", 7, 1, 0, {}, {}, false, false, {S_OK, 1}, {S_OK, 1}},
    {"diameter with one symbol", 9, 1, 0, 1, {}, false, false, {S_OK, 1}, {S_OK, 1}},
    {"diameter with two symbols", 9, 1, 0, 2, {}, false, false, {S_OK, 0}, {S_FALSE, 0}},
    // A diameter has no symmetry mode: a stored one changes nothing.
    {"diameter with two symbols, symmetry stored", 9, 1, 1, 2, {}, false, false, {S_OK, 0}, {S_FALSE, 0}},
    {"one-sided chamfer", 14, 1, 0, {}, 2, false, false, {S_OK, 1}, {S_OK, 1}},
    {"two-sided chamfer", 14, 1, 0, {}, 3, false, false, {S_OK, 0}, {S_FALSE, 0}},
    {"chamfer without representation type", 14, 1, 0, {}, {}, false, false, {S_OK, 0}, {S_FALSE, 0}},
    {"type 23, representation 1", 23, 1, 0, {}, {}, false, false, {S_OK, 1}, {S_OK, 1}},
    {"type 24, representation 1", 24, 1, 0, {}, {}, false, false, {S_OK, 1}, {S_OK, 1}},
    {"cumulated distance", 0, 0, 0, {}, {}, true, false, {S_OK, 0}, {S_OK, 0}},
    {"cumulated radius", 5, 1, 0, {}, {}, true, false, {S_OK, 0}, {S_OK, 0}},
    {"foreshortened distance", 0, 0, 0, {}, {}, false, true, {S_OK, 0}, {S_OK, 0}},
    {"foreshortened radius", 5, 1, 0, {}, {}, false, true, {S_OK, 0}, {S_OK, 0}},
};
}  // namespace

class DimensionObjectRules : public DimensionObjectTest, public ::testing::WithParamInterface<RuleCase> {
protected:
    // Brings the fixture's dimension into the state of the row. The checks are cleared last, so
    // that reports raised while the state is being built do not count against the calls under
    // test.
    void Apply(const RuleCase& rule) {
        SetDimType(rule.type);
        SetRepresentation(rule.representation);
        SetSymmetry(rule.symmetry);
        // The optional is tested rather than a number, since a stored 0 has a meaning here: two
        // symbols are stored as octet 0 and one symbol as octet 1.
        if (rule.symbols) SetDiameterSymbols(*rule.symbols);
        if (rule.chamferRepType) SetChamferRepType(*rule.chamferRepType);
        if (rule.cumulated) MakeCumulated();
        if (rule.foreshortened) MakeForeshortened();
        ClearChecks();
    }
};

TEST_P(DimensionObjectRules, OfferTheAutoModeAndTheValueSide) {
    const RuleCase& rule = GetParam();
    Apply(rule);
    // 9 is neither answer, so a query that leaves its output alone fails the comparison below.
    unsigned char available = 9;
    EXPECT_EQ(rule.autoMode.status, object->IsAutoModeAvailable(available));
    EXPECT_EQ(rule.autoMode.available, available);
    // Set back to 9, or the flag left by the auto mode query could pass for the answer of the
    // value side.
    available = 9;
    EXPECT_EQ(rule.valueSide.status, object->IsValueSideAvailable(available));
    EXPECT_EQ(rule.valueSide.available, available);
    EXPECT_TRUE(Checks().empty());
}

TEST_P(DimensionObjectRules, WriteTheSettingsOnlyWhereTheyAreOffered) {
    const RuleCase& rule = GetParam();
    Apply(rule);
    // 2 is within the accepted range, so a refusal here comes from the rule and reads S_FALSE, not
    // E_INVALIDARG. The setter answers S_FALSE for {S_OK, 0} and {S_FALSE, 0} alike.
    EXPECT_EQ(rule.autoMode.available ? S_OK : S_FALSE, object->SetAutoMode(2));
    EXPECT_EQ(rule.valueSide.available ? S_OK : S_FALSE, object->SetValueSide(2));
    // A refused write has to leave the slot without a value, not merely return S_FALSE. This
    // relies on Apply leaving both slots empty.
    EXPECT_EQ(bool(rule.autoMode.available), StyleValued(DimensionStyleBlock.AutoMode()));
    EXPECT_EQ(bool(rule.valueSide.available), StyleValued(DimensionStyleBlock.ValueSide()));

    int mode = 0, side = 0;
    EXPECT_EQ(rule.autoMode.available ? S_OK : S_FALSE, object->GetAutoMode(mode));
    // The 2 is the value just stored; a mode that is not offered reads 1.
    EXPECT_EQ(rule.autoMode.available ? 2 : 1, mode);
    // A side that is not offered reads 2 when the rule answered S_FALSE, else 1.
    EXPECT_EQ(rule.valueSide.available ? S_OK : S_FALSE, object->GetValueSide(side));
    // The condition groups as (available || S_FALSE) ? 2 : 1. The two-sided chamfer, {S_FALSE, 0},
    // reads 2, while the distance with representation 2, {S_OK, 0}, reads 1.
    EXPECT_EQ(rule.valueSide.available || rule.valueSide.status == S_FALSE ? 2 : 1, side);
    EXPECT_TRUE(Checks().empty());
}

// Runs both parameterized tests once per row. No name generator is given, so the tests are
// numbered by row, and inserting a row renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Dimensions, DimensionObjectRules, ::testing::ValuesIn(kRules));

TEST_F(DimensionObjectTest, OutOfRangeModesAndSidesAreRefusedBeforeAnythingIsRead) {
    // With the line gone, any search for it would leave a report. E_INVALIDARG together with an
    // empty list of checks therefore shows that the range is tested first.
    RemoveLines();
    ClearChecks();
    // 0 and 3 lie just outside the accepted 1 and 2. 256 would become 0 and -1 would become 255 if
    // the value were cut to an octet before the test.
    for (int value : {0, 3, -1, 256}) {
        EXPECT_EQ(E_INVALIDARG, object->SetAutoMode(value)) << value;
        EXPECT_EQ(E_INVALIDARG, object->SetValueSide(value)) << value;
    }
    EXPECT_TRUE(Checks().empty());
    EXPECT_FALSE(StyleValued(DimensionStyleBlock.AutoMode()));
    EXPECT_FALSE(StyleValued(DimensionStyleBlock.ValueSide()));
}

TEST_F(DimensionObjectTest, WithoutADimensionLineTheAutoModeFailsAndACumulatedValueSideDoesNot) {
    SetDimType(0);
    RemoveLines();
    ClearChecks();
    unsigned char available = 9;
    // A failed query still sets the flag to 1, so a caller has to look at the status before
    // trusting the flag.
    EXPECT_EQ(E_FAIL, object->IsAutoModeAvailable(available));
    EXPECT_EQ(1, available);
    EXPECT_EQ(E_FAIL, object->IsValueSideAvailable(available));
    EXPECT_EQ(1, available);
    // The two getters differ on failure: GetAutoMode overwrites its output with 1, GetValueSide
    // leaves it, which is why side starts from the recognisable 7.
    int mode = 0, side = 7;
    EXPECT_EQ(E_FAIL, object->GetAutoMode(mode));
    EXPECT_EQ(1, mode);
    EXPECT_EQ(E_FAIL, object->GetValueSide(side));
    EXPECT_EQ(7, side);
    EXPECT_EQ(E_FAIL, object->SetAutoMode(1));
    EXPECT_EQ(E_FAIL, object->SetValueSide(1));
    EXPECT_FALSE(StyleValued(DimensionStyleBlock.AutoMode()));
    EXPECT_FALSE(StyleValued(DimensionStyleBlock.ValueSide()));
    // Each look for the line reports its empty slot.
    EXPECT_TRUE(OnlyReports(KYR_CHECK_BOOL_IS_FALSE, 6));

    // The value side asks about the cumulation first.
    MakeCumulated();
    // Drops the six reports of the calls above, one for each query, getter and setter, so that the
    // next count starts from zero.
    ClearChecks();
    EXPECT_EQ(E_FAIL, object->IsAutoModeAvailable(available));
    EXPECT_EQ(S_OK, object->IsValueSideAvailable(available));
    EXPECT_EQ(0, available);
    EXPECT_EQ(S_FALSE, object->GetValueSide(side));
    EXPECT_EQ(1, side);
    // The single report belongs to IsAutoModeAvailable, which still looks for the line. The two
    // value side calls are answered by the cumulation and add none.
    EXPECT_TRUE(OnlyReports(KYR_CHECK_BOOL_IS_FALSE, 1));
}

TEST_F(DimensionObjectTest, WithoutItsCumulationTheDimensionOffersNeither) {
    // Hiding acts on dimensions made afterwards, so the test needs NewObject and cannot use the
    // fixture's own object.
    Hide(IID_KyrIDftDimCumulate);
    KyrIDrwDimDimension_var uncertain = NewObject();
    unsigned char available = 9;
    EXPECT_EQ(E_FAIL, uncertain->IsAutoModeAvailable(available));
    EXPECT_EQ(E_FAIL, uncertain->IsValueSideAvailable(available));
    EXPECT_EQ(E_FAIL, uncertain->SetAutoMode(1));
    EXPECT_EQ(E_FAIL, uncertain->SetValueSide(1));
    EXPECT_TRUE(Checks().empty());
}

// Where offered, an unstored auto mode fails and reads 1, and a stored one reads as it is; an unstored value
// side reads 1, and so does a stored one other than 1 and 2. Reads store nothing; writes store the value.
TEST_F(DimensionObjectTest, OfferedSettingsReadWhatIsStored) {
    // Hides the outer Setting within this test. The member pointers let one loop drive both getter
    // and setter pairs.
    struct Setting {
        const char* name;
        const KyrDimEarlyAttrDescriptor& attribute;
        HRESULT (KyrIDrwDimDimension::*get)(int&);
        HRESULT (KyrIDrwDimDimension::*set)(int);
        HRESULT unstored;
        std::vector<std::pair<int, int>> reads;  // stored, read
    };
    const Setting settings[] = {
        {"auto mode",
         DimensionStyleBlock.AutoMode(),
         &KyrIDrwDimDimension::GetAutoMode,
         &KyrIDrwDimDimension::SetAutoMode,
         E_FAIL,
         {{1, 1}, {2, 2}, {0, 0}, {7, 7}}},
        {"value side",
         DimensionStyleBlock.ValueSide(),
         &KyrIDrwDimDimension::GetValueSide,
         &KyrIDrwDimDimension::SetValueSide,
         S_OK,
         {{0, 1}, {1, 1}, {2, 2}, {3, 1}, {255, 1}}},
    };
    // Type 0 with representation 0 is the first row of the rules, where both settings are offered.
    SetDimType(0);
    SetRepresentation(0);
    for (const Setting& setting : settings) {
        int read = 0;
        EXPECT_EQ(setting.unstored, ((*object).*setting.get)(read)) << setting.name;
        EXPECT_EQ(1, read) << setting.name;
        EXPECT_FALSE(StyleValued(setting.attribute)) << setting.name;
        for (auto [stored, expected] : setting.reads) {
            // Written straight into the block, because the setters refuse values such as 0 and 3
            // that a stored dimension may still hold.
            SetStyleOctet(setting.attribute, stored);
            EXPECT_EQ(S_OK, ((*object).*setting.get)(read)) << setting.name << " " << stored;
            EXPECT_EQ(expected, read) << setting.name << " " << stored;
            // Reading does not correct the slot: a stored value side of 255 reads 1 and stays 255.
            EXPECT_EQ(stored, StyleOctet(setting.attribute)) << setting.name;
        }
        EXPECT_EQ(S_OK, ((*object).*setting.set)(1)) << setting.name;
        EXPECT_EQ(1, StyleOctet(setting.attribute)) << setting.name;
    }
    EXPECT_TRUE(Checks().empty());
}

// The object reads a missing value side as 1 and stores nothing; the model's first read stores 2. Whichever
// comes first, once the model has read, both answer 2.
TEST_F(DimensionObjectTest, TheObjectAndTheModelAgreeOnceTheModelHasReadTheValueSide) {
    SetDimType(0);
    SetRepresentation(0);
    int side = 0;
    EXPECT_EQ(S_OK, object->GetValueSide(side));
    EXPECT_EQ(1, side);
    EXPECT_FALSE(StyleValued(DimensionStyleBlock.ValueSide()));
    // This read has a side effect: it fills the empty slot with 2, which changes what the object
    // answers from here on.
    EXPECT_EQ(2, model->GetValueSide());
    EXPECT_EQ(2, StyleOctet(DimensionStyleBlock.ValueSide()));
    EXPECT_EQ(S_OK, object->GetValueSide(side));
    EXPECT_EQ(2, side);

    // The other order, on a dimension the object has not read yet.
    KyrIDrwDimDimension_var fresh = NewObject();
    // NewObject fills the member other, so it has to run before this line takes the feature from
    // it.
    KyrIDrwDimDimensionMdl_var freshModel(other.feature.get());
    other.dimensionEarly->SelectBlock("DimInst");
    other.dimensionEarly->SetInt(0, DimensionInstanceBlock.DimType().SlotIndex);
    EXPECT_EQ(2, freshModel->GetValueSide());
    EXPECT_EQ(S_OK, fresh->GetValueSide(side));
    EXPECT_EQ(2, side);
    EXPECT_TRUE(Checks().empty());
}
