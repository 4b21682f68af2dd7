// The end symbols, the leader and the till-centre mode of a dimension line, with the fallbacks the legacy and
// drafting standards of the drawing give.
#include <gtest/gtest.h>

#include "KyrIAnnDimensionLineForeshortened.h"

#include <cmath>
#include <limits>
#include <string>

#include "DimensionSettingsFixture.h"
#include "KyrInternalCheck.h"

namespace {
// A reference to the block description, used for slot indexes; the trailing underscore keeps it
// apart from Line(), which gives the line under test.
const auto& Line_ = DimensionLineBlock;
// NaN compares false with every number, so a range test that merely looks for values beyond the
// bounds would let it through.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// A dimension made in a drawing of its own, whose legacy standard the case fills first.
struct OwnDimension {
    // Construction makes the drawing only. The case then fills the legacy standard and calls Make,
    // so the dimension is created with that standard in place.
    explicit OwnDimension(const char* name) : drawing(name) {}
    void Make() {
        dimension = DimensionBuilder::NewDimension(drawing);
        line = KyrIDrwDimDimensionLine_var(dimension.linesEarly.get());
        // Unvaluate is given a kind and a slot index but no block, so the block has to be selected
        // first. The three leader slots are then emptied to make the getters fall back on the
        // standard.
        dimension.linesEarly->SelectBlock("DimLine");
        dimension.linesEarly->Unvaluate(KyrSpecKindDouble, Line_.LeaderAngle().SlotIndex);
        dimension.linesEarly->Unvaluate(KyrSpecKindDouble, Line_.LeaderLength().SlotIndex);
        dimension.linesEarly->Unvaluate(KyrSpecKindInteger, Line_.LeaderSymbolMode().SlotIndex);
    }
    // Members are destroyed in reverse order, so the line and the dimension go before the drawing
    // that holds them.
    TestDrawing drawing;
    TestDimension dimension;
    KyrIDrwDimDimensionLine_var line;
};

class DimensionLineSymbols : public DimensionSettingsTest {
protected:
    void SetUp() override {
        // Inside and outside carry opposite values, and the diameter reverses the radius, so a
        // lookup by the wrong side or type gives a different mode.
        standard.Integers("DIMLRadiusIntReachCenter", {2})
            .Integers("DIMLRadiusExtReachCenter", {0})
            .Integers("DIMLDiameterIntReachCenter", {0})
            .Integers("DIMLDiameterExtReachCenter", {2});
        DimensionSettingsTest::SetUp();
    }
};

// Each value is judged alone: angles from -360 to 360, lengths from 0 and symbols from 0 to 15 are
// taken, anything else gives 60, 15 and 1. In the last case NaN and infinity are replaced while
// symbol 3 is kept.
TEST_F(DimensionLineSymbols, LeaderGettersFallBackOnTheLegacyStandardWithinRange) {
    struct Case {
        const char* what;
        double angle, length;
        int symbol;
        double angleRead, lengthRead;
        int symbolRead;
    };
    const Case cases[] = {
        {"out of range", 400.0, -3.0, -1, 60.0, 15.0, 1},    {"within", 45.0, 0.0, 0, 45.0, 0.0, 0},
        {"at the bounds", -360.0, 1e9, 15, -360.0, 1e9, 15}, {"just outside", 360.5, -0.001, -7, 60.0, 15.0, 1},
        {"not finite", kNaN, kInf, 3, 60.0, 15.0, 3},
    };
    for (const Case& c : cases) {
        // A new drawing for each case keeps one legacy standard from reaching the next.
        OwnDimension own(c.what);
        LegacyStandardBuilder(own.drawing.LegacyModel())
            .Reals("SVALO3", {c.angle})
            .Reals("SLPPLD", {c.length})
            .Integers("SCHOE2", {c.symbol}, 2, 204);
        own.Make();
        double angle = 0.0, length = 0.0;
        int symbol = 0;
        // E_FAIL here means that nothing is stored on the line; the output is filled from the
        // fallback all the same.
        EXPECT_EQ(E_FAIL, own.line->GetLeaderAngle(&angle)) << c.what;
        EXPECT_EQ(E_FAIL, own.line->GetLeaderLength(&length)) << c.what;
        EXPECT_EQ(E_FAIL, own.line->GetLeaderSymbol(&symbol)) << c.what;
        EXPECT_EQ(c.angleRead, angle) << c.what;
        EXPECT_EQ(c.lengthRead, length) << c.what;
        EXPECT_EQ(c.symbolRead, symbol) << c.what;
    }
}

// The counterpart of the fallback cases: with the slots filled the status becomes S_OK. A null
// output is refused even though a value is stored.
TEST_F(DimensionLineSymbols, AStoredLeaderIsAnsweredWithSOk) {
    SetLineDouble(Line_.LeaderAngle().SlotIndex, -10.0);
    SetLineDouble(Line_.LeaderLength().SlotIndex, 4.5);
    SetLineInt(Line_.LeaderSymbolMode().SlotIndex, 6);
    double angle = 0.0, length = 0.0;
    int symbol = 0;
    EXPECT_EQ(S_OK, Line()->GetLeaderAngle(&angle));
    EXPECT_EQ(S_OK, Line()->GetLeaderLength(&length));
    EXPECT_EQ(S_OK, Line()->GetLeaderSymbol(&symbol));
    EXPECT_EQ(-10.0, angle);
    EXPECT_EQ(4.5, length);
    EXPECT_EQ(6, symbol);
    EXPECT_EQ(E_INVALIDARG, Line()->GetLeaderAngle(nullptr));
    EXPECT_EQ(E_INVALIDARG, Line()->GetLeaderLength(nullptr));
    EXPECT_EQ(E_INVALIDARG, Line()->GetLeaderSymbol(nullptr));
}

TEST_F(DimensionLineSymbols, LeaderSettersWriteOnlyWhatLiesInRange) {
    SetLineDouble(Line_.LeaderAngle().SlotIndex, 1.0);
    SetLineDouble(Line_.LeaderLength().SlotIndex, 1.0);
    SetLineInt(Line_.LeaderSymbolMode().SlotIndex, 1);
    struct Angle {
        double value;
        HRESULT status;
    };
    // Both bounds are included, so 360.0 is written and 360.5 is not.
    for (const Angle& c : {Angle{360.0, S_OK}, Angle{-360.0, S_OK}, Angle{360.5, E_INVALIDARG},
                           Angle{-360.5, E_INVALIDARG}, Angle{kNaN, E_INVALIDARG}, Angle{kInf, E_INVALIDARG}}) {
        // Reset before each call, since the previous case may have written. No tested angle or
        // length is 1.0, so reading 1.0 afterwards means that nothing was written.
        SetLineDouble(Line_.LeaderAngle().SlotIndex, 1.0);
        EXPECT_EQ(c.status, Line()->SetLeaderAngle(c.value)) << c.value;
        EXPECT_EQ(c.status == S_OK ? c.value : 1.0, LineDouble(Line_.LeaderAngle().SlotIndex)) << c.value;
    }
    // The setter needs a length above zero: 0.001 is written and 0.0 refused, although the getter
    // accepts 0.0 from the legacy standard.
    for (const Angle& c : {Angle{0.001, S_OK}, Angle{0.0, E_INVALIDARG}, Angle{-2.0, E_INVALIDARG},
                           Angle{kNaN, E_INVALIDARG}, Angle{kInf, E_INVALIDARG}}) {
        SetLineDouble(Line_.LeaderLength().SlotIndex, 1.0);
        EXPECT_EQ(c.status, Line()->SetLeaderLength(c.value)) << c.value;
        EXPECT_EQ(c.status == S_OK ? c.value : 1.0, LineDouble(Line_.LeaderLength().SlotIndex)) << c.value;
    }
    struct Symbol {
        int value;
        HRESULT status;
    };
    // Symbols 0 and 15 are the ends of the accepted range; their neighbours -1 and 16 leave the 1
    // in place.
    for (const Symbol& c : {Symbol{0, S_OK}, Symbol{15, S_OK}, Symbol{16, E_INVALIDARG}, Symbol{-1, E_INVALIDARG}}) {
        SetLineInt(Line_.LeaderSymbolMode().SlotIndex, 1);
        EXPECT_EQ(c.status, Line()->SetLeaderSymbol(c.value)) << c.value;
        EXPECT_EQ(c.status == S_OK ? c.value : 1, LineInt(Line_.LeaderSymbolMode().SlotIndex)) << c.value;
    }
}

TEST_F(DimensionLineSymbols, OnlyADiameterKnowsItsNumberOfSymbols) {
    // Type 9 is the diameter. With its one-symbol slot emptied, the getter answers 2 together with
    // E_FAIL.
    SetDimType(9);
    DimensionBlock(dimension, "DimInst")
        ->Unvaluate(KyrSpecKindEarlyOctet, DimensionInstanceBlock.DiameterOneSymbol().SlotIndex);
    int count = -1;
    EXPECT_EQ(E_FAIL, Line()->GetNumberOfSymbols(count));
    EXPECT_EQ(2, count);
    EXPECT_EQ(S_OK, Line()->SetNumberOfSymbols(1));
    EXPECT_EQ(S_OK, Line()->GetNumberOfSymbols(count));
    EXPECT_EQ(1, count);
    // Counts other than 1 and 2 are refused, and the stored 1 is still read afterwards.
    EXPECT_EQ(E_INVALIDARG, Line()->SetNumberOfSymbols(3));
    EXPECT_EQ(E_INVALIDARG, Line()->SetNumberOfSymbols(0));
    EXPECT_EQ(S_OK, Line()->GetNumberOfSymbols(count));
    EXPECT_EQ(1, count);

    // On a radius the getter also zeroes the count, so the caller does not keep the earlier 1.
    SetDimType(5);
    EXPECT_EQ(E_NOTIMPL, Line()->GetNumberOfSymbols(count));
    EXPECT_EQ(0, count);
    EXPECT_EQ(E_NOTIMPL, Line()->SetNumberOfSymbols(2));
    // Going back to the diameter shows that the refused SetNumberOfSymbols(2) wrote nothing: the
    // count is still 1.
    SetDimType(9);
    EXPECT_EQ(S_OK, Line()->GetNumberOfSymbols(count));
    EXPECT_EQ(1, count);
}

// A stored 1 or 2 wins over the standard. A stored 0 gives way to it when the standard is asked,
// and the keyword is then translated: 2 becomes mode 1 and 0 becomes mode 2. So a radius with its
// value inside reads keyword 2 and answers 1, and outside reads 0 and answers 2. The rows marked
// raw answer the 2 untranslated, with a failing status.
TEST_F(DimensionLineSymbols, TillCentreModeComesFromTheLineOrTheStandardBySide) {
    struct Case {
        const char* what;
        int type, side;
        int stored;  // -1: none stored
        unsigned char useStandard;
        int mode;
        HRESULT status;
    };
    const Case cases[] = {
        {"radius, stored, standard not asked", 5, 1, 1, 0, 1, S_OK},
        {"radius, stored, standard asked", 5, 1, 2, 1, 2, S_OK},
        {"radius inside, standard 2", 5, 1, 0, 1, 1, S_OK},
        {"radius outside, standard 0", 5, 2, 0, 1, 2, S_OK},
        {"fillet inside, standard 2", 23, 1, 0, 1, 1, S_OK},
        {"diameter inside, standard 0", 9, 1, 0, 1, 2, S_OK},
        {"diameter outside, standard 2", 9, 2, 0, 1, 1, S_OK},
        {"radius stored 0, standard not asked", 5, 1, 0, 0, 0, S_OK},
        {"radius, none stored: the raw value", 5, 1, -1, 0, 2, E_FAIL},
        {"angle, standard not asked", 4, 1, 3, 0, 0, E_NOTIMPL},
        {"angle, standard asked: the raw value", 4, 2, 3, 1, 2, E_NOTIMPL},
    };
    for (const Case& c : cases) {
        SetDimType(c.type);
        // Side 1 is inside and 2 outside; together with the type it picks the keyword.
        DimensionModel()->SetValueSide(static_cast<unsigned char>(c.side));
        // An empty slot is not the same as a stored 0: without the standard, 0 answers S_OK with
        // mode 0, while an empty slot answers E_FAIL.
        if (c.stored < 0)
            UnsetLine(KyrSpecKindEarlyOctet, Line_.TillCenterMode().SlotIndex);
        else
            SetLineOctet(Line_.TillCenterMode().SlotIndex, c.stored);
        int mode = -1;
        EXPECT_EQ(c.status, Line()->GetTillCenterMode(mode, c.useStandard)) << c.what;
        EXPECT_EQ(c.mode, mode) << c.what;
    }
}

// An angle is refused before anything is written. The radial types 5, 9 and 23 refuse 3 and -1 as
// out of range.
TEST_F(DimensionLineSymbols, TillCentreModeIsWrittenOnRadialDimensionsWithinRange) {
    SetLineOctet(Line_.TillCenterMode().SlotIndex, 0);
    SetDimType(4);
    EXPECT_EQ(E_NOTIMPL, Line()->SetTillCenterMode(1));
    EXPECT_EQ(0, LineOctet(Line_.TillCenterMode().SlotIndex));
    for (int type : {5, 9, 23}) {
        SetDimType(type);
        EXPECT_EQ(E_INVALIDARG, Line()->SetTillCenterMode(3)) << type;
        EXPECT_EQ(E_INVALIDARG, Line()->SetTillCenterMode(-1)) << type;
        // The slot goes from 0 to 1, then 2, then 1 again, so each pass changes what the one
        // before left and a missing write would show.
        EXPECT_EQ(S_OK, Line()->SetTillCenterMode(type == 9 ? 2 : 1)) << type;
        EXPECT_EQ(type == 9 ? 2 : 1, LineOctet(Line_.TillCenterMode().SlotIndex)) << type;
    }
}

// The standard is asked, but this drawing has no till-centre keywords to answer with. The E_FAIL
// of the empty slot is kept, and the mode is set to 0 and not left at -1.
TEST_F(DimensionLineSymbols, WithoutTheDraftingKeywordTheStoredFailureStaysWithZero) {
    OwnDimension own("No till-centre keywords");
    own.Make();
    DimensionBlock(own.dimension, "DimInst")->SetInt(5, DimensionInstanceBlock.DimType().SlotIndex);
    LinesBlock(own.dimension, "DimLine")->Unvaluate(KyrSpecKindEarlyOctet, Line_.TillCenterMode().SlotIndex);
    int mode = -1;
    EXPECT_EQ(E_FAIL, own.line->GetTillCenterMode(mode, 1));
    EXPECT_EQ(0, mode);
}

// Once the dimension is cumulated, the first symbol is taken from the legacy standard both ways:
// reading gives 7 although 5 is stored, and SetSymbol(9, 8) stores 7 in place of 9. The second
// symbol is read and written as given throughout.
TEST_F(DimensionLineSymbols, ACumulatedDimensionsFirstSymbolIsTheStandards) {
    Legacy().Integers("SCHOD2", {7});
    SetLineInt(Line_.Symbol1().SlotIndex, 3);
    SetLineInt(Line_.Symbol2().SlotIndex, 4);
    int first = 0, second = 0;
    Line()->GetSymbol(first, second);
    EXPECT_EQ(3, first);
    EXPECT_EQ(4, second);
    Line()->SetSymbol(5, 6);
    EXPECT_EQ(5, LineInt(Line_.Symbol1().SlotIndex));
    EXPECT_EQ(6, LineInt(Line_.Symbol2().SlotIndex));

    ASSERT_EQ(S_OK, AttributeModel()->SetCumulate(1));
    Line()->GetSymbol(first, second);
    EXPECT_EQ(7, first);
    EXPECT_EQ(6, second);
    Line()->SetSymbol(9, 8);
    EXPECT_EQ(7, LineInt(Line_.Symbol1().SlotIndex));
    EXPECT_EQ(8, LineInt(Line_.Symbol2().SlotIndex));
    EXPECT_TRUE(Checks().empty());
}

// Modes outside 0 to 4 give E_INVALIDARG whatever the type, while a mode in range that does not
// suit the dimension gives E_FAIL: mode 3 is refused on this radius but written on the diameter.
TEST_F(DimensionLineSymbols, SymbolModesOutsideTheRangeOrUnfitForTheDimensionAreNotWritten) {
    struct Case {
        int type, mode;
        HRESULT status;
        bool written;
    };
    const Case cases[] = {
        {0, 2, S_OK, true},    {0, 4, S_OK, true}, {0, 5, E_INVALIDARG, false}, {0, -1, E_INVALIDARG, false},
        {5, 3, E_FAIL, false}, {5, 1, S_OK, true}, {9, 3, S_OK, true},          {14, 0, S_OK, true},
    };
    for (const Case& c : cases) {
        SetDimType(c.type);
        // 7 lies outside the accepted modes, so finding it afterwards proves that the call wrote
        // nothing.
        SetLineOctet(Line_.SymbolMode().SlotIndex, 7);
        ClearChecks();
        EXPECT_EQ(c.status, Line()->SetSymbolMode(c.mode)) << c.type << " " << c.mode;
        EXPECT_EQ(c.written ? c.mode : 7, LineOctet(Line_.SymbolMode().SlotIndex)) << c.type << " " << c.mode;
        // The single-sided dimension asks its foreshortened-line editor, which tells its line is not foreshortened.
        EXPECT_TRUE(Checks().empty()) << c.type << " " << c.mode;
    }
}

// A radius whose line is foreshortened takes modes 3 and 4, as its foreshortened-line editor tells.
TEST_F(DimensionLineSymbols, AForeshortenedRadiusTakesTheModesOfAForeshortenedLine) {
    SetDimType(5);
    // The editor is another interface of the same line, so what it changes is what SetSymbolMode
    // finds.
    KyrIAnnDimensionLineForeshortened_var foreshortened(Line().get());
    ASSERT_TRUE(foreshortened);
    ASSERT_EQ(S_OK, foreshortened->SetForeshorten(1));
    for (int mode : {3, 4}) {
        SetLineOctet(Line_.SymbolMode().SlotIndex, 7);
        EXPECT_EQ(S_OK, Line()->SetSymbolMode(mode));
        EXPECT_EQ(mode, LineOctet(Line_.SymbolMode().SlotIndex));
    }
    // The state of the line is asked at each call: once foreshortening is off, mode 3 is refused
    // again and the 7 stays.
    ASSERT_EQ(S_OK, foreshortened->SetForeshorten(0));
    SetLineOctet(Line_.SymbolMode().SlotIndex, 7);
    EXPECT_EQ(E_FAIL, Line()->SetSymbolMode(3));
    EXPECT_EQ(7, LineOctet(Line_.SymbolMode().SlotIndex));
}
}  // namespace
