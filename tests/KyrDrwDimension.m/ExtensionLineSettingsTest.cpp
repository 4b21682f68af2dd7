// The stored settings of the extension lines: graphic parameters, per-side gaps and overruns migrated from the
// common values, blanking, the three points, and the slant with its permission.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ExtensionLineFixture.h"

namespace {
using P = KyrMathPoint2D;

// Each test changes a setting through the extension line interfaces and then reads the early block
// slots directly, or fills or empties a slot first and then calls a getter. The second way matters
// because several getters write: a side value missing from the block is made from the common value
// during the read.
class ExtensionLineSettings : public ExtensionLineFixture {
protected:
    // Looked up again at each call rather than kept, because tests that loop replace the fixture's
    // dimension, and a kept pointer would still refer to the earlier one's block.
    KyrIEarlySpec* Block() { return Lines("ExtensionLine"); }
    double Stored(const KyrDimEarlyAttrDescriptor& attribute) { return Block()->GetDouble(attribute.SlotIndex); }
    // The kind must match how the slot is stored: gaps, overruns and the slant are doubles, while
    // the blanking flags are octets and need the second argument.
    bool Valued(const KyrDimEarlyAttrDescriptor& attribute, int kind = KyrSpecKindDouble) {
        return Block()->IsValuated(kind, attribute.SlotIndex) != 0;
    }
};

TEST_F(ExtensionLineSettings, GraphicParametersAreTheStoredColourAndThickness) {
    extension->SetGraphicParameters(7, 0.35);
    EXPECT_EQ(7, Block()->GetInt(ExtensionLineBlock.Color().SlotIndex));
    EXPECT_EQ(0.35, Stored(ExtensionLineBlock.Thickness()));
    int color = 0;
    double thickness = 0.0;
    extension->GetGraphicParameters(color, thickness);
    EXPECT_EQ(7, color);
    EXPECT_EQ(0.35, thickness);
    EXPECT_EQ(0, extension->GetLineMode());
}

TEST_F(ExtensionLineSettings, TheCommonGapIsWrittenAsBothSideGapsWhenTheyAreMissing) {
    Block()->SetDouble(2.0, ExtensionLineBlock.Gap().SlotIndex);
    // Both side slots are emptied so that GetSideGaps has to fall back on the common 2.0; the
    // stored values checked below show that this read also fills the slots.
    Block()->Unvaluate(KyrSpecKindDouble, ExtensionLineBlock.LeftExtLineGap().SlotIndex);
    Block()->Unvaluate(KyrSpecKindDouble, ExtensionLineBlock.RightExtLineGap().SlotIndex);
    double left = 0.0, right = 0.0;
    extension->GetSideGaps(left, right);
    EXPECT_EQ(2.0, left);
    EXPECT_EQ(2.0, right);
    EXPECT_EQ(2.0, Stored(ExtensionLineBlock.LeftExtLineGap()));
    EXPECT_EQ(2.0, Stored(ExtensionLineBlock.RightExtLineGap()));

    // SetGap reaches the sides even though both already hold 2.0. SetOverrun differs: it leaves
    // stored side overruns alone.
    extension->SetGap(3.0);
    extension->GetSideGaps(left, right);
    EXPECT_EQ(3.0, left);
    EXPECT_EQ(3.0, right);
    EXPECT_EQ(3.0, extension->GetGap());

    // Per-side values, once stored, are answered as they are.
    extension->SetSideGaps(1.5, 2.5);
    // With different sides, 1.5 and 2.5, the common gap answers the left one.
    EXPECT_EQ(1.5, extension->GetGap());
    extension->GetSideGaps(left, right);
    EXPECT_EQ(1.5, left);
    EXPECT_EQ(2.5, right);
}

// A stored common value that is not a number is answered, but no side slot is made from it.
TEST_F(ExtensionLineSettings, ACommonGapOrOverrunThatIsNotANumberIsNotWrittenToTheSides) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double bad : {nan, std::numeric_limits<double>::infinity()}) {
        Block()->SetDouble(bad, ExtensionLineBlock.Gap().SlotIndex);
        Block()->SetDouble(bad, ExtensionLineBlock.OverRun().SlotIndex);
        // Emptied again in each round, since a side that still held a value would not show whether
        // the bad common value had been copied.
        for (const auto* side : {&ExtensionLineBlock.LeftExtLineGap(), &ExtensionLineBlock.RightExtLineGap(),
                                 &ExtensionLineBlock.LeftExtLineORun(), &ExtensionLineBlock.RightExtLineORun()})
            Block()->Unvaluate(KyrSpecKindDouble, side->SlotIndex);
        double left = 0.0, right = 0.0;
        extension->GetSideGaps(left, right);
        // Tested with isfinite because one check covers both rounds, and a NaN compares unequal
        // even to itself.
        EXPECT_FALSE(std::isfinite(left));
        EXPECT_FALSE(std::isfinite(right));
        extension->GetSideOverruns(left, right);
        EXPECT_FALSE(std::isfinite(left));
        EXPECT_FALSE(std::isfinite(right));
        EXPECT_FALSE(Valued(ExtensionLineBlock.LeftExtLineGap()));
        EXPECT_FALSE(Valued(ExtensionLineBlock.RightExtLineGap()));
        EXPECT_FALSE(Valued(ExtensionLineBlock.LeftExtLineORun()));
        EXPECT_FALSE(Valued(ExtensionLineBlock.RightExtLineORun()));
    }
}

TEST_F(ExtensionLineSettings, TheCommonOverrunIsWrittenAsBothSideOverrunsOnlyWhenTheyAreMissing) {
    Block()->SetDouble(1.25, ExtensionLineBlock.OverRun().SlotIndex);
    // One missing side is enough: only the right slot is emptied, and both sides then answer the
    // common 1.25.
    Block()->Unvaluate(KyrSpecKindDouble, ExtensionLineBlock.RightExtLineORun().SlotIndex);
    double left = 0.0, right = 0.0;
    extension->GetSideOverruns(left, right);
    EXPECT_EQ(1.25, left);
    EXPECT_EQ(1.25, right);
    EXPECT_EQ(1.25, Stored(ExtensionLineBlock.RightExtLineORun()));

    extension->SetSideOverruns(0.5, 0.75);
    // The sides keep 0.5 and 0.75 although the common overrun becomes 4.0.
    extension->SetOverrun(4.0);
    EXPECT_EQ(4.0, extension->GetOverrun());
    extension->GetSideOverruns(left, right);
    EXPECT_EQ(0.5, left);
    EXPECT_EQ(0.75, right);
}

TEST_F(ExtensionLineSettings, BlankingDefaultsToBothLinesAndIsWrittenSo) {
    // Only the left flag is emptied, yet both read 1, and the right slot holds 1 afterwards.
    Block()->Unvaluate(KyrSpecKindEarlyOctet, ExtensionLineBlock.LeftExtLineHide().SlotIndex);
    int left = 0, right = 0;
    extension->GetBlanking(left, right);
    EXPECT_EQ(1, left);
    EXPECT_EQ(1, right);
    EXPECT_TRUE(Valued(ExtensionLineBlock.LeftExtLineHide(), KyrSpecKindEarlyOctet));
    EXPECT_EQ(1, Block()->GetOctet(ExtensionLineBlock.RightExtLineHide().SlotIndex));

    // The flag is not reduced to 0 or 1, and 200 comes back as 200, so the octet is read unsigned;
    // a signed one would give -56.
    extension->SetBlanking(0, 200);
    extension->GetBlanking(left, right);
    EXPECT_EQ(0, left);
    EXPECT_EQ(200, right);
}

TEST_F(ExtensionLineSettings, PointsAreTheOriginsAndTheCentreOfDimMath) {
    double o1[2] = {1, 2}, o2[2] = {3, 4}, c[2] = {5, 6};
    extension->SetPoints(o1, o2, c);
    KyrIEarlySpec* math = Lines("DimMath");
    EXPECT_EQ(1.0, math->GetDouble(DimMathBlock.ExtLinePt1X().SlotIndex));
    EXPECT_EQ(4.0, math->GetDouble(DimMathBlock.ExtLinePt2Y().SlotIndex));
    EXPECT_EQ(6.0, math->GetDouble(DimMathBlock.ExtLinePtCY().SlotIndex));
    // Without the third point the centre stays.
    double n1[2] = {7, 8}, n2[2] = {9, 10};
    extension->SetPoints(n1, n2);
    double r1[2] = {}, r2[2] = {}, rc[2] = {};
    extension->GetPoints(r1, r2, rc);
    EXPECT_EQ(7.0, r1[0]);
    EXPECT_EQ(8.0, r1[1]);
    EXPECT_EQ(9.0, r2[0]);
    EXPECT_EQ(10.0, r2[1]);
    EXPECT_EQ(5.0, rc[0]);
    EXPECT_EQ(6.0, rc[1]);
}

TEST_F(ExtensionLineSettings, ASlantNeverStoredReadsZero) {
    // Starts at -1 so that the 0.0 below proves the call wrote its output.
    double angle = -1.0;
    EXPECT_EQ(S_OK, linear->GetSlant(&angle));
    EXPECT_EQ(0.0, angle);
    EXPECT_EQ(E_FAIL, linear->GetSlant(nullptr));
    EXPECT_EQ(E_FAIL, linear->IsSlantAllowed(nullptr));
}

TEST_F(ExtensionLineSettings, SlantIsStoredWhereItIsAllowed) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        int type;
        bool parallel;
        double angle;
        HRESULT answer;
    };
    // The angle must lie strictly between -90 and 90: 89.9 is stored, 90 is refused. Types 0, 2
    // and 26 are accepted here with a parallel dimension line, and type 0 is refused without one;
    // types 1 and 24 are accepted even without. The others are refused although the lines are
    // parallel.
    const Case cases[] = {
        {0, true, 30.0, S_OK},          {0, true, 90.0, E_UNEXPECTED},  {0, true, -90.0, E_UNEXPECTED},
        {0, true, 89.9, S_OK},          {0, true, nan, E_UNEXPECTED},   {0, false, 30.0, E_UNEXPECTED},
        {2, true, -30.0, S_OK},         {26, true, 10.0, S_OK},         {5, true, 30.0, E_UNEXPECTED},
        {1, false, 30.0, S_OK},         {24, false, 30.0, S_OK},        {3, true, 30.0, E_UNEXPECTED},
        {-1, true, 30.0, E_UNEXPECTED}, {27, true, 30.0, E_UNEXPECTED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " angle " << c.angle);
        // A new dimension for each case, so that no slant from the case before remains. Bind must
        // follow, as the interfaces still point to the former dimension's lines.
        ASSERT_NO_FATAL_FAILURE(NewDimension());
        ASSERT_NO_FATAL_FAILURE(Bind());
        SetDimType(c.type);
        // The dimension line along the line through both origins, or across it.
        if (c.parallel)
            SetGeometry(P(0, 0), P(0, 10), P(20, 0), P(20, 10));
        else
            SetGeometry(P(0, 0), P(0, 10), P(20, 5), P(20, 10));
        EXPECT_EQ(c.answer, linear->SetSlant(c.angle));
        double angle = -1.0;
        linear->GetSlant(&angle);
        // A refused angle leaves nothing behind: the slant still reads 0.
        EXPECT_EQ(c.answer == S_OK ? c.angle : 0.0, angle);
    }
}

TEST_F(ExtensionLineSettings, NoMemberOfADimensionSystemIsSlanted) {
    for (int systemType : {0, 1, 3}) {
        SCOPED_TRACE(systemType);
        ASSERT_NO_FATAL_FAILURE(NewMemberOfSystem(systemType));
        // Set after NewMemberOfSystem, which resets the type to 0. Type 1 accepts a slant outside
        // a system whatever the geometry tried above, so the refusal here comes from the
        // membership.
        SetDimType(1);
        bool allowed = true;
        // The query itself succeeds with S_OK; the refusal is in the output, which starts true so
        // that a call leaving it untouched would fail the test.
        EXPECT_EQ(S_OK, linear->IsSlantAllowed(&allowed));
        EXPECT_FALSE(allowed);
        EXPECT_EQ(E_UNEXPECTED, linear->SetSlant(30.0));
        EXPECT_FALSE(Valued(ExtensionLineBlock.ExtensionSlant()));
    }
}
}  // namespace
