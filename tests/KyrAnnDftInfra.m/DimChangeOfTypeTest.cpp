// The change of a dimension's type (its stored type, line kinds, lines early object, prefix and symmetry) and the
// thread designation of a diameter dimension.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "KyrDrwDimServices.h"
#include "KyrIDrwDimFakeComponent.h"
#include "KyrIDrwDimText.h"
#include "KyrInternalCheck.h"
#include "KyrPnxParm.h"
#include "KyrPrtThread.h"
#include "LegacyStandardBuilder.h"
#include "ValueFixture.h"
#include "ConstraintDRW.h"

namespace {
// Checks KyrDrwDimServices by changing a fixture dimension and reading the stored attributes back,
// and also checks how angle sectors are paired. AdjustDimType is driven along two paths: with a
// null lines pointer a new lines early object comes back, and with the dimension's own lines
// object the change happens in place. The derived thread fixture adds a constraint handler and a
// diameter parameter, so that AdjustDim can match a thread to the dimension. An early object is
// read and written by slot within the selected block, so a block has to be selected before its
// slots are used.
class DimChangeOfType : public ValueTest {
protected:
    void SetUp() override { MakeDimension(); }

    int DimType() const {
        dimension.dimensionEarly->SelectBlock("DimInst");
        return dimension.dimensionEarly->GetInt(DimensionInstanceBlock.DimType().SlotIndex);
    }
    // Takes the lines object as an argument because the tests read both the dimension's own object
    // and one handed back for a new dimension. This kind is stored as an integer, whereas the
    // extension line kind is an octet, so the two getters differ.
    static int DimLineType(KyrIEarlySpec* lines) {
        lines->SelectBlock("DimLine");
        return lines->GetInt(DimensionLineBlock.DimLineType().SlotIndex);
    }
    static int ExtensionLineType(KyrIEarlySpec* lines) {
        lines->SelectBlock("ExtensionLine");
        return lines->GetOctet(ExtensionLineBlock.ExtensionLineType().SlotIndex);
    }
    // Leaves DimStyle selected in the dimension's early object; a read from another block
    // afterwards needs its own SelectBlock.
    int Symmetry() const {
        dimension.dimensionEarly->SelectBlock("DimStyle");
        return dimension.dimensionEarly->GetOctet(DimensionStyleBlock.SymmetryMode().SlotIndex);
    }
    void SetSymmetry(int mode) const {
        dimension.dimensionEarly->SelectBlock("DimStyle");
        dimension.dimensionEarly->SetOctet(mode, DimensionStyleBlock.SymmetryMode().SlotIndex);
    }
    KyrIDrwDimText_var MainText() const { return value->GetMainComponent()->GetText(); }
    // GetPSTexts fills both the text before and the text after the value; only the first is
    // returned here.
    std::string Prefix(const KyrIDrwDimText_var& text) const {
        KyrUnicodeString first, second;
        text->GetPSTexts(first, second);
        return first.str();
    }
    // Changes the type of the dimension with its own lines early object.
    HRESULT ChangeExisting(int type) const {
        // The non-null pointer selects the in-place path. AdjustDimType takes the pointer by
        // reference, so a named variable is needed instead of the result of get().
        KyrIEarlySpec* lines = dimension.linesEarly.get();
        return KyrDrwDimServices::AdjustDimType(dimension.feature.get(), KyrDrwDimType(type), lines);
    }
    // Changes the type of a new dimension; the lines early object it is given back.
    KyrIEarlySpec_var ChangeNew(int type, HRESULT& status) const {
        // Starting from null is what asks for a new object. The raw pointer that comes back is
        // adopted, so callers need no release; after a refusal it is still null and so is the
        // result.
        KyrIEarlySpec* lines = nullptr;
        status = KyrDrwDimServices::AdjustDimType(dimension.feature.get(), KyrDrwDimType(type), lines);
        return KyrAdopt(lines);
    }
};

TEST_F(DimChangeOfType, ARefusedTypeIsReportedAndChangesNothing) {
    // Stores an accepted type first, so that reading 5 back after each refusal proves that nothing
    // was written.
    SetDimType(5);
    for (int type : {13, 15, 20, 21, 27, -1}) {
        // The count of one check below is meant per call, so the checks of the previous type are
        // dropped first.
        ClearChecks();
        HRESULT status = S_OK;
        KyrIEarlySpec_var lines = ChangeNew(type, status);
        EXPECT_EQ(E_UNEXPECTED, status) << type;
        EXPECT_EQ(nullptr, lines) << type;
        EXPECT_EQ(5, DimType()) << type;
        // Fatal on purpose, because the next lines index the first check.
        ASSERT_EQ(1u, Checks().size()) << type;
        EXPECT_EQ(KYR_CHECK_BOOL_IS_FALSE, Checks()[0].kind);
        EXPECT_EQ("Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimServices", Checks()[0].source);
    }
    ClearChecks();
    KyrIEarlySpec* lines = nullptr;
    // A null feature gives the same return code as a refused type, but the recorded check is of
    // the pointer kind instead of the boolean kind.
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimServices::AdjustDimType(nullptr, KyrDrwDimType(5), lines));
    EXPECT_EQ(nullptr, lines);
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ(KYR_CHECK_ON_POINTER, Checks()[0].kind);
}

TEST_F(DimChangeOfType, ANewDimensionGetsItsLinesEarlyObjectWithTheKindsOfItsTypeAndNoPrefix) {
    struct Case {
        int type, dimLineType, extensionLineType;
    };
    // Each row gives a type and the two line kinds it must produce. For example, type 4 gives
    // dimension line type 3 and extension line type 0, while type 5 gives 1 and 1. In this table
    // only types 4 and 22 have dimension line type 3, and only 5 and 9 have extension line type 1.
    const Case cases[] = {{0, 1, 0}, {2, 1, 0}, {4, 3, 0}, {22, 3, 0}, {5, 1, 1}, {9, 1, 1}, {7, 1, 0}, {25, 1, 0}};
    for (const Case& c : cases) {
        // The prefix and the symmetry are planted to expose an unwanted change. On the in-place
        // path a change from 5 to 9 turns R into the diameter sign, and a change from 9 to 5 sets
        // the symmetry to 0; on this path both must survive.
        MainText()->SetPSTexts(KyrUnicodeString("R"), KyrUnicodeString());
        SetSymmetry(1);
        HRESULT status = E_FAIL;
        KyrIEarlySpec_var lines = ChangeNew(c.type, status);
        EXPECT_EQ(S_OK, status) << c.type;
        ASSERT_TRUE(lines) << c.type;
        // The dimension has its own lines object all the time, but it was not passed in, so the
        // service must return a separate one.
        EXPECT_NE(dimension.linesEarly.get(), lines.get());
        EXPECT_STREQ("KyrDrwDimLinesEarly", lines->GetImpl()->GetLateType());
        EXPECT_EQ(c.type, DimType());
        EXPECT_EQ(c.dimLineType, DimLineType(lines)) << c.type;
        EXPECT_EQ(c.extensionLineType, ExtensionLineType(lines)) << c.type;
        EXPECT_EQ("R", Prefix(MainText())) << c.type << ": a new dimension gets no prefix";
        EXPECT_EQ(1, Symmetry()) << c.type;
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimChangeOfType, ANewLinesEarlyObjectHoldsTheInitialValues) {
    HRESULT status = E_FAIL;
    KyrIEarlySpec_var lines = ChangeNew(0, status);
    ASSERT_TRUE(lines);
    // The slots checked here lie in three blocks, so the selection has to move along with them
    // before each group of reads.
    lines->SelectBlock("DimLine");
    EXPECT_EQ(1, lines->GetInt(DimensionLineBlock.Symbol2().SlotIndex));
    EXPECT_EQ(2, lines->GetInt(DimensionLineBlock.OverrunSide().SlotIndex));
    EXPECT_EQ(45.0, lines->GetDouble(DimensionLineBlock.Angle().SlotIndex));
    EXPECT_EQ(5.0, lines->GetDouble(DimensionLineBlock.PositioningShift().SlotIndex));
    EXPECT_EQ(15.0, lines->GetDouble(DimensionLineBlock.OverrunLength().SlotIndex));
    EXPECT_EQ(2, lines->GetOctet(DimensionLineBlock.Reference().SlotIndex));
    // Only the presence of a value is checked here, not the value itself.
    EXPECT_TRUE(lines->IsValuated(KyrSpecKindEarlyOctet, DimensionLineBlock.TillCenterMode().SlotIndex));
    lines->SelectBlock("ExtensionLine");
    EXPECT_EQ(1, lines->GetInt(ExtensionLineBlock.free2().SlotIndex));
    EXPECT_EQ(2.0, lines->GetDouble(ExtensionLineBlock.RightExtLineORun().SlotIndex));
    EXPECT_EQ(1, lines->GetOctet(ExtensionLineBlock.LeftExtLineHide().SlotIndex));
    EXPECT_TRUE(lines->IsValuated(KyrSpecKindDouble, ExtensionLineBlock.ExtensionSlant().SlotIndex));
    lines->SelectBlock("DimMath");
    EXPECT_TRUE(lines->IsValuated(KyrSpecKindDouble, DimMathBlock.DecimalValue().SlotIndex));
    EXPECT_EQ(1, lines->GetOctet(DimMathBlock.RightExtLineVisu().SlotIndex));
}

// Each case scripts a symbol, an angle and a length into the legacy standard of its own drawing,
// changes a new dimension to type 0 and looks at which of the three reached the lines object. The
// three are judged separately: one may be written while another is left out.
TEST_F(DimChangeOfType, TheLegacyStandardGivesTheLeaderOnlyWithinItsBounds) {
    struct Case {
        const char* what;
        int symbol;
        double angle, length;
        bool symbolWritten, angleWritten, lengthWritten;
    };
    // The rows fix the bounds. Symbol 0 is written and -1 is not. Angle -359.5 is written, but 360
    // and -360 are not, so both ends are excluded. The length must be above zero: 0.001 passes and
    // 0.0 does not. NaN and the infinities are left out for both the angle and the length.
    const Case cases[] = {
        {"within", 3, 30.0, 7.5, true, true, true},
        {"zeros", 0, 0.0, 0.0, true, true, false},
        {"at the bounds", -1, 360.0, -2.0, false, false, false},
        {"below", -5, -360.0, 0.0, false, false, false},
        {"just inside", 0, -359.5, 0.001, true, true, true},
        {"not finite", 0, std::nan(""), std::numeric_limits<double>::infinity(), true, false, false},
        {"a negative infinity", 0, -std::numeric_limits<double>::infinity(), std::nan(""), true, false, false},
    };
    // An untouched lines object supplies the baseline for the leader angle. A rejected angle is
    // compared with this value and its valuated state, so the test does not assume that the slot
    // starts out empty.
    KyrIEarlySpec_var fresh = DimensionBuilder::NewEarly("KyrDrwDimLinesEarly");
    fresh->SelectBlock("DimLine");
    const double emulatorAngle = fresh->GetDouble(DimensionLineBlock.LeaderAngle().SlotIndex);
    const bool emulatorAngleValued = fresh->IsValuated(KyrSpecKindDouble, DimensionLineBlock.LeaderAngle().SlotIndex);
    for (const Case& c : cases) {
        // A drawing per case keeps the legacy standard of one row from reaching the next.
        TestDrawing own(c.what);
        LegacyStandardBuilder(own.LegacyModel())
            .Integers("SCHOE2", {c.symbol}, 2, 204)
            .Reals("SVALO3", {c.angle})
            .Reals("SLPPLD", {c.length});
        TestDimension other = DimensionBuilder::NewDimension(own);
        KyrIEarlySpec* lines = nullptr;
        ASSERT_EQ(S_OK, KyrDrwDimServices::AdjustDimType(other.feature.get(), KyrDrwDimType(0), lines)) << c.what;
        KyrIEarlySpec_var held = KyrAdopt(lines);
        held->SelectBlock("DimLine");
        const auto& line = DimensionLineBlock;
        // The comparison with zero turns the answer into a bool that can be compared with the
        // expected flag.
        EXPECT_EQ(c.symbolWritten, held->IsValuated(KyrSpecKindInteger, line.LeaderSymbolMode().SlotIndex) != 0)
            << c.what;
        if (c.symbolWritten) {
            EXPECT_EQ(c.symbol, held->GetInt(line.LeaderSymbolMode().SlotIndex)) << c.what;
        }
        if (c.angleWritten) {
            EXPECT_EQ(c.angle, held->GetDouble(line.LeaderAngle().SlotIndex)) << c.what;
        } else {
            // For a rejected angle the slot must look just as in the untouched object, in its
            // state and in its value.
            EXPECT_EQ(emulatorAngleValued, held->IsValuated(KyrSpecKindDouble, line.LeaderAngle().SlotIndex) != 0);
            EXPECT_EQ(emulatorAngle, held->GetDouble(line.LeaderAngle().SlotIndex)) << c.what;
        }
        EXPECT_EQ(c.lengthWritten, held->IsValuated(KyrSpecKindDouble, line.LeaderLength().SlotIndex) != 0) << c.what;
        if (c.lengthWritten) {
            EXPECT_EQ(c.length, held->GetDouble(line.LeaderLength().SlotIndex)) << c.what;
        }
    }
}

TEST_F(DimChangeOfType, AnExistingDimensionTakesThePrefixAndSymmetryOfItsNewType) {
    struct Case {
        const char* what;
        int from, to;
        const char* prefix;
        const char* expected;
        int symmetry;  // after the change, from 1
        int dimLineType, extensionLineType;
    };
    // A prefix is replaced only if it is one the system sets itself: from 5 to 9, R becomes the
    // diameter sign, while the typed M stays. An empty prefix is filled as well, as in the change
    // from 0 to 7. Changes to types 0 and 4 leave R in place. The symmetry drops to 0 in the two
    // rows that end in a radius, types 5 and 7, and stays 1 in the others.
    const Case cases[] = {
        {"radius to diameter", 5, 9, "R", "<DIAMETER>", 1, 1, 1},
        {"a typed prefix stays", 5, 9, "M", "M", 1, 1, 1},
        {"diameter to radius", 9, 5, "<DIAMETER>", "R", 0, 1, 1},
        {"to a cylinder radius", 0, 7, "", "R", 0, 1, 0},
        {"CR is the system's", 5, 10, "CR", "<DIAMETER>", 1, 1, 0},
        {"to a diameter kind", 5, 25, "R", "<DIAMETER>", 1, 1, 0},
        {"to a linear type", 5, 0, "R", "R", 1, 1, 0},
        {"to an angle", 0, 4, "R", "R", 1, 3, 0},
    };
    // The dual value has to exist before its text can be fetched. That text is then reused for all
    // rows, and its prefix must follow the same rule as the main one.
    value->CreateDualValue(nullptr);
    ASSERT_TRUE(value->GetDualComponent());
    KyrIDrwDimText_var dualText = value->GetDualComponent()->GetText();
    for (const Case& c : cases) {
        SetDimType(c.from);
        // Rows that end in a radius leave the symmetry at 0, so it is set back to 1 for each row.
        SetSymmetry(1);
        // The text after the value is filled to prove that only the text before it is replaced.
        MainText()->SetPSTexts(KyrUnicodeString(c.prefix), KyrUnicodeString("after"));
        dualText->SetPSTexts(KyrUnicodeString(c.prefix), KyrUnicodeString());
        EXPECT_EQ(S_OK, ChangeExisting(c.to)) << c.what;
        EXPECT_EQ(c.to, DimType()) << c.what;
        EXPECT_EQ(c.dimLineType, DimLineType(dimension.linesEarly)) << c.what;
        EXPECT_EQ(c.extensionLineType, ExtensionLineType(dimension.linesEarly)) << c.what;
        KyrUnicodeString first, second;
        MainText()->GetPSTexts(first, second);
        EXPECT_EQ(c.expected, first.str()) << c.what;
        EXPECT_EQ("after", second.str()) << c.what;
        EXPECT_EQ(c.expected, Prefix(dualText)) << c.what;
        EXPECT_EQ(c.symmetry, Symmetry()) << c.what;
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimChangeOfType, AnExistingLinesEarlyObjectKeepsItsOtherBlocksAndValues) {
    // Adds a block that the type change has no use for; a lines object that was rebuilt instead of
    // edited would lose it.
    dimension.linesEarly->CreateBlock("BasicEasy", "Funnel", 1024, 1, 0);
    dimension.linesEarly->SelectBlock("DimLine");
    // The angle differs from the 45.0 that a new lines object starts with, so a reset to the
    // initial values would be noticed.
    dimension.linesEarly->SetDouble(12.5, DimensionLineBlock.Angle().SlotIndex);
    KyrIEarlySpec* lines = dimension.linesEarly.get();
    ASSERT_EQ(S_OK, KyrDrwDimServices::AdjustDimType(dimension.feature.get(), KyrDrwDimType(9), lines));
    // The pointer goes in by reference and must come back unchanged, which shows that the object
    // was not replaced.
    EXPECT_EQ(dimension.linesEarly.get(), lines);
    EXPECT_TRUE(dimension.linesEarly->HasBlock("Funnel"));
    dimension.linesEarly->SelectBlock("DimLine");
    EXPECT_EQ(12.5, dimension.linesEarly->GetDouble(DimensionLineBlock.Angle().SlotIndex));
}

// Supplies what AdjustDim needs to match a thread standard: a handler on a constraint that holds
// the same parameter object as the standard. A thread result is handled without such a match.
class DimThreadDesignation : public DimChangeOfType {
protected:
    void SetUp() override {
        // The standard's prefix is scripted before the base SetUp makes the dimension. It is the
        // text expected when a matched thread standard has an empty key.
        standard.Texts("Styles.DiameterDimension.Default.AssociatedTexts.MainValue.Prefix", {"DIA "});
        DimChangeOfType::SetUp();
        // A 2D diameter constraint holding the diameter parameter, read through the library's handler.
        auto constraint = KyrAdopt(new ConstraintDRW("Diameter.1", 13));
        // The member keeps the constraint alive once the local pointer is gone, and the handler
        // interface is obtained from this same object.
        handlerFeature = KyrISpecObject_var(static_cast<KyrSpecObject*>(constraint.get()));
        handler = KyrIAnnDimConstraintGeomHandler_var(handlerFeature.get());
        parameter = KyrAdopt(new KyrPnxParm("LengthParameter", "Diameter", 0.008));
        // The constraint receives the very object kept in the member, which ThreadStandard also
        // hands out; this shared parameter is what makes a match possible.
        constraint->SetCstValueParameter(1, KyrIPnxParm_var(parameter.get()));
        SetDimType(9);
    }
    // Drops the handler, its feature and the parameter before the base teardown. As plain members
    // they would otherwise live on until the fixture object itself is destroyed.
    void TearDown() override {
        handler = nullptr;
        handlerFeature = nullptr;
        parameter = nullptr;
        DimChangeOfType::TearDown();
    }
    // The stored number chooses how a thread is shown. With 51800 the description becomes the
    // string value; with 51700 the prefix or the fake main value is used.
    void SetVersion(int version) const {
        dimension.dimensionEarly->SelectBlock("DimStyle");
        dimension.dimensionEarly->SetInt(version, DimensionStyleBlock.Version().SlotIndex);
    }
    // Below 51800 the flag decides what is shown: 0 puts the key M8 into the prefix, and 1 shows
    // the description M8x1.25 as the fake main value.
    static KyrSmartPtr<KyrPrtScriptedFeature> ThreadResult(unsigned char flag) {
        auto thread = KyrAdopt(new KyrPrtScriptedFeature("Hole"));
        thread->isThreadResult = true;
        thread->threadFlag = flag;
        thread->key = KyrUnicodeString("M8");
        thread->description = KyrUnicodeString("M8x1.25");
        return thread;
    }
    // Builds a standard that matches the handler's parameter. Without the designation its key goes
    // into the prefix; with it, the description becomes the fake main value. Tests change single
    // fields afterwards to break the match.
    KyrSmartPtr<KyrPrtScriptedFeature> ThreadStandard(bool designation) const {
        auto thread = KyrAdopt(new KyrPrtScriptedFeature("Thread"));
        thread->isThreadStandard = true;
        thread->defined = 1;
        thread->standardDesignation = designation;
        thread->key = KyrUnicodeString("M10");
        thread->description = KyrUnicodeString("M10x1.5");
        thread->parameter = parameter;
        return thread;
    }
    // The default type agrees with the type 9 stored by SetUp. A null feature is allowed and
    // reaches the service as a null pointer.
    HRESULT Adjust(KyrBaseUnknown* feature, int type = 9) const {
        return KyrDrwDimServices::AdjustDim(KyrBaseUnknown_var(feature),
                                            KyrIDrwDimDimension_var(dimension.feature.get()), KyrDrwDimType(type),
                                            handler);
    }
    std::string StringValue() const {
        KyrUnicodeString text;
        KyrIDrwDimDimensionMdl_var(dimension.feature.get())->GetStringValue(text);
        return text.str();
    }
    // In these tests 0 means that the real value is still shown, and 2 that a fake main value has
    // taken its place.
    int FakeMode() const { return value->GetFakeComponent()->GetFakeMode(); }
    std::string FakeMain() const { return value->GetFakeComponent()->GetFakeMainValue().str(); }

    KyrISpecObject_var handlerFeature;
    KyrIAnnDimConstraintGeomHandler_var handler;
    KyrBaseUnknown_var parameter;
};

// E_FAIL does not mean that nothing happened: the description has been stored by then. An
// unmatched standard gives the same code, so only the string value tells the two apart.
TEST_F(DimThreadDesignation, FromVersion51800TheDescriptionIsTheStringValueAndTheAnswerIsEFail) {
    SetVersion(51800);
    EXPECT_EQ(E_FAIL, Adjust(ThreadResult(0)));
    EXPECT_EQ("M8x1.25", StringValue());
    EXPECT_EQ("", Prefix(MainText()));
    EXPECT_EQ(E_FAIL, Adjust(ThreadStandard(false)));
    EXPECT_EQ("M10x1.5", StringValue());

    auto unmatched = ThreadStandard(false);
    // The value equals that of the handler's parameter, but the object and its name differ, and
    // that is no match. The string value must therefore still be the one from the previous call.
    unmatched->parameter = KyrAdopt(new KyrPnxParm("LengthParameter", "Other", 0.008));
    unmatched->description = KyrUnicodeString("unmatched");
    EXPECT_EQ(E_FAIL, Adjust(unmatched));
    EXPECT_EQ("M10x1.5", StringValue());
    EXPECT_EQ(0, FakeMode());
}

TEST_F(DimThreadDesignation, BeforeVersion51800AThreadResultShowsItsKeyOrItsDescription) {
    SetVersion(51700);
    value->CreateDualValue(nullptr);
    KyrIDrwDimText_var dualText = value->GetDualComponent()->GetText();
    EXPECT_EQ(E_FAIL, Adjust(ThreadResult(0)));
    EXPECT_EQ("M8", Prefix(MainText()));
    EXPECT_EQ("M8", Prefix(dualText));
    EXPECT_EQ(0, FakeMode());

    // The first call left M8 in the prefix. Showing the description has to clear it, or the key
    // would stand in front of the fake value.
    EXPECT_EQ(E_FAIL, Adjust(ThreadResult(1)));
    EXPECT_EQ("", Prefix(MainText()));
    EXPECT_EQ(2, FakeMode());
    EXPECT_EQ("M8x1.25", FakeMain());
}

TEST_F(DimThreadDesignation, BeforeVersion51800AMatchedThreadStandardTakesTheStandardsPrefixOrItsDesignation) {
    SetVersion(51700);
    value->CreateDualValue(nullptr);
    KyrIDrwDimText_var dualText = value->GetDualComponent()->GetText();
    // The X makes the clearing visible: the standard's prefix goes to the main text only, and the
    // dual prefix ends up empty.
    dualText->SetPSTexts(KyrUnicodeString("X"), KyrUnicodeString());
    auto keyed = ThreadStandard(false);
    // Without a key there is no designation to put in the prefix, so the standard's own prefix is
    // used instead.
    keyed->key = KyrUnicodeString();
    EXPECT_EQ(S_OK, Adjust(keyed));
    EXPECT_EQ("DIA ", Prefix(MainText()));
    EXPECT_EQ("", Prefix(dualText));

    EXPECT_EQ(S_OK, Adjust(ThreadStandard(false)));
    EXPECT_EQ("M10", Prefix(MainText()));
    EXPECT_EQ("M10", Prefix(dualText));
    EXPECT_EQ(0, FakeMode());

    // As with a flagged thread result, the prefix is emptied when the description is shown, but
    // here the answer is S_OK.
    EXPECT_EQ(S_OK, Adjust(ThreadStandard(true)));
    EXPECT_EQ("", Prefix(MainText()));
    EXPECT_EQ(2, FakeMode());
    EXPECT_EQ("M10x1.5", FakeMain());
}

TEST_F(DimThreadDesignation, WhatCannotBeMatchedFailsAndOtherTypesAreLeftAlone) {
    SetVersion(51700);
    MainText()->SetPSTexts(KyrUnicodeString("R"), KyrUnicodeString());
    auto undefined = ThreadStandard(false);
    undefined->defined = 0;
    auto other = ThreadStandard(false);
    // A standard without a parameter matches nothing, although the handler has one.
    other->parameter = nullptr;
    EXPECT_EQ(E_FAIL, Adjust(undefined));
    EXPECT_EQ(E_FAIL, Adjust(other));
    EXPECT_EQ(E_FAIL, Adjust(nullptr));
    // For type 9 this flagged result would replace the value. With type 5 the call succeeds and
    // touches nothing, so R and fake mode 0 remain.
    EXPECT_EQ(S_OK, Adjust(ThreadResult(1), 5));
    EXPECT_EQ("R", Prefix(MainText()));
    EXPECT_EQ(0, FakeMode());
    EXPECT_TRUE(Checks().empty());
    // The earlier failures record no check; a null dimension does, and it answers E_UNEXPECTED
    // instead of E_FAIL.
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimServices::AdjustDim(KyrBaseUnknown_var(ThreadResult(0).get()), nullptr,
                                                         KyrDrwDimType(9), handler));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ(KYR_CHECK_ON_POINTER, Checks()[0].kind);
}
}  // namespace

namespace {
class DimAngleSector : public VelmoraTest {};

TEST_F(DimAngleSector, EachSectorPairsWithTheRestOfItsTurnAndOthersAreRefused) {
    // The partner lies four sectors further, modulo 8: sector 1 gives 5, and 5 gives 1 again,
    // since (5 + 4) mod 8 is 1.
    const int complementary[] = {4, 5, 6, 7, 0, 1, 2, 3};
    for (int sector = 0; sector < 8; ++sector) {
        // Starts outside the range, so an output that was never written cannot pass for a result.
        KyrDrwDimAngleSector other = KyrDrwDimAngleSector(-1);
        EXPECT_EQ(S_OK, KyrDrwDimServices::GetComplementaryAngleSector(KyrDrwDimAngleSector(sector), other));
        EXPECT_EQ(complementary[sector], other) << sector;
    }
    // These are the values just outside 0 to 7. The output starts at 3 and must keep it when the
    // sector is refused.
    for (int sector : {-1, 8}) {
        KyrDrwDimAngleSector other = KyrDrwDimAngleSector(3);
        EXPECT_EQ(E_INVALIDARG, KyrDrwDimServices::GetComplementaryAngleSector(KyrDrwDimAngleSector(sector), other));
        EXPECT_EQ(3, other) << sector;
    }
}
}  // namespace
