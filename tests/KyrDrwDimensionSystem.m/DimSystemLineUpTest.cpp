// The line-up of a system's members: the reference line from the first members, each member's dimension line at
// its offset from it, in a view drawn at scale 2 (paper lengths count half).
#include <cmath>

#include "DimSystemLayoutFixture.h"
#include "KyrIDrwAnnotation.h"
#include "KyrMathConstants.h"

class DimSystemLineUp : public DimSystemLayoutFixture {};

TEST_F(DimSystemLineUp, AStackedSystemStacksEachSideOfItsReferenceFromTheFirstOffset) {
    // Four distances from the common anchor x = 0 (anchors at y = -10): two to the left, two to the right.
    KyrISpecObject_var left20 = BuiltDistance(0, -20, -10, 5), right30 = BuiltDistance(0, 30, -10, 9);
    KyrISpecObject_var left40 = BuiltDistance(0, -40, -10, 30), right50 = BuiltDistance(0, 50, -10, 2);
    KyrISpecObject_var system = SystemOf(2, {left20.get(), right30.get(), left40.get(), right50.get()});
    ASSERT_EQ(S_OK, KyrIDrwStackedDimSystem_var(system.get())->SetGap(8.0));
    // The shortest member is the first: its line stays, 15 from the anchors; each side steps by 8 / 2.
    EXPECT_NEAR(5.0, LineY(left20.get()), 1e-9);
    EXPECT_NEAR(9.0, LineY(left40.get()), 1e-9);
    EXPECT_NEAR(5.0, LineY(right30.get()), 1e-9);
    EXPECT_NEAR(9.0, LineY(right50.get()), 1e-9);
}

TEST_F(DimSystemLineUp, ChainedAndCumulatedMembersShareTheFirstMembersLine) {
    {
        SCOPED_TRACE("chained");
        KyrISpecObject_var a = BuiltDistance(0, 50, -10, 5), b = BuiltDistance(50, 90, -10, 20),
                           c = BuiltDistance(90, 100, -10, -4);
        KyrISpecObject_var system = SystemOf(1, {a.get(), b.get(), c.get()});
        ASSERT_EQ(S_OK, LineUpOf(system.get())->LineUp(0));
        for (auto* member : {a.get(), b.get(), c.get()}) EXPECT_NEAR(5.0, LineY(member), 1e-9);
        // The step between lines is 0 and cannot be set.
        EXPECT_EQ(E_FAIL, LineUpOf(system.get())->SetOffset(3.0));
    }
    {
        SCOPED_TRACE("cumulated");
        // Ordered by length: the shortest member's line is the common one.
        KyrISpecObject_var a = BuiltDistance(0, 60, -10, 12), b = BuiltDistance(0, 30, -10, 7),
                           c = BuiltDistance(0, 90, -10, 20);
        KyrISpecObject_var system = SystemOf(0, {a.get(), b.get(), c.get()});
        KyrIDrwDimSystemMdl_var(system.get())->SetSystemType(3);
        ASSERT_EQ(S_OK, LineUpOf(system.get())->LineUp(0));
        for (auto* member : {a.get(), b.get(), c.get()}) EXPECT_NEAR(7.0, LineY(member), 1e-9);
    }
}

TEST_F(DimSystemLineUp, OffsetModeZeroMovesNothingButAnAddedMemberIsLinedUpOnce) {
    KyrISpecObject_var a = BuiltDistance(0, 20, -10, 5), b = BuiltDistance(0, 30, -10, 40);
    KyrISpecObject_var system = SystemOf(0, {a.get(), b.get()});
    KyrIDrwDimSystemMdl_var(system.get())->SetSystemType(2);
    KyrIDrwStackedDimSystem_var stacked(system.get());
    ASSERT_TRUE(stacked);
    ASSERT_EQ(S_OK, stacked->SetOffsetMode(0));
    EXPECT_NEAR(40.0, LineY(b.get()), 1e-9);
    int mode = -1;
    EXPECT_EQ(S_OK, stacked->GetOffsetMode(mode));
    EXPECT_EQ(0, mode);
    // A third member is added as in constant mode: every line at its step (10 / 2), then the mode is free again.
    KyrISpecObject_var c = BuiltDistance(0, 45, -10, 60);
    ASSERT_EQ(S_OK, LineUpOf(system.get())->AddDimension(c.get(), 0));
    EXPECT_NEAR(5.0, LineY(a.get()), 1e-9);
    EXPECT_NEAR(10.0, LineY(b.get()), 1e-9);
    EXPECT_NEAR(15.0, LineY(c.get()), 1e-9);
    KyrIDrwDimDimension_var(c.get())->MoveDimLine(KyrMathPoint2D(20, 70), 1);
    EXPECT_EQ(S_OK, LineUpOf(system.get())->LineUp(0));
    EXPECT_NEAR(70.0, LineY(c.get()), 1e-9);
}

// Given a point, the line-up first moves the base member's line through it: the others stack from there. A point
// that is not finite is refused before anything moves.
TEST_F(DimSystemLineUp, AStackedSystemLinedUpFromAPointStacksFromTheBaseMembersNewLine) {
    KyrISpecObject_var a = BuiltDistance(0, 20, -10, 5), b = BuiltDistance(0, 30, -10, 10),
                       c = BuiltDistance(0, 45, -10, 15);
    KyrISpecObject_var system = SystemOf(2, {a.get(), b.get(), c.get()});
    KyrIDrwDimLineUp_var lineUp = LineUpOf(system.get());
    const KyrMathPoint2D through(10, 20);
    ASSERT_EQ(S_OK, lineUp->LineUp(&through));
    // The base member's line passes through the point; each other steps by the gap of 10 at scale 2.
    EXPECT_NEAR(20.0, LineY(a.get()), 1e-9);
    EXPECT_NEAR(25.0, LineY(b.get()), 1e-9);
    EXPECT_NEAR(30.0, LineY(c.get()), 1e-9);
    // Without a point the line-up keeps the base member where it is.
    ASSERT_EQ(S_OK, lineUp->LineUp(nullptr));
    EXPECT_NEAR(20.0, LineY(a.get()), 1e-9);
    EXPECT_NEAR(30.0, LineY(c.get()), 1e-9);
    for (const double bad : {std::nan(""), HUGE_VAL}) {
        const KyrMathPoint2D notFinite(bad, 40);
        EXPECT_EQ(E_INVALIDARG, lineUp->LineUp(&notFinite));
        EXPECT_NEAR(20.0, LineY(a.get()), 1e-9);
        EXPECT_NEAR(25.0, LineY(b.get()), 1e-9);
    }
}

class DimSystemAngularLineUp : public DimSystemLayoutFixture {
protected:
    // An angle about the origin from the direction (1, 0) to (0, 1), its arc at the radius, its anchors at 1.
    KyrISpecObject_var Angle(double radius) {
        KyrISpecObject_var feature = NewDimension(4);
        KyrIDrwDimDimension_var object(feature.get());
        double d1[2] = {radius, 0}, d2[2] = {0, radius}, d3[2] = {0, 0};
        object->GetDimensionLine()->SetPoints(d1, d2, d3);
        double e1[2] = {1, 0}, e2[2] = {0, 1}, ec[2] = {0, 0};
        object->GetExtensionLine()->SetPoints(e1, e2, ec);
        object->GetValue()->SetValue(KyrPI / 2);
        return feature;
    }
    // Where the member's line was last asked to pass, or the origin when it never was.
    static double AskedRadius(KyrBaseUnknown* member) {
        double x = 0, y = 0;
        KyrIDrwAnnotation_var(member)->GetPosition(x, y);
        return std::hypot(x, y);
    }
};

TEST_F(DimSystemAngularLineUp, ArcsGoToTheAnchorsRadiusPlusTheFirstOffsetPlusTheirSteps) {
    // The first arc (radius 20) fixes the first offset: 19 from its anchor at radius 1. Equal angles keep their
    // order; each arc steps out by the gap of 10 at scale 2.
    KyrISpecObject_var a = Angle(20), b = Angle(12), c = Angle(50);
    KyrISpecObject_var system = SystemOf(0, {a.get(), b.get(), c.get()});
    KyrIDrwDimSystemMdl_var(system.get())->SetSystemType(2);
    ASSERT_EQ(S_OK, LineUpOf(system.get())->LineUp(0));
    EXPECT_NEAR(0.0, AskedRadius(a.get()), 1e-9);  // already in place: not moved
    EXPECT_NEAR(25.0, AskedRadius(b.get()), 1e-9);
    EXPECT_NEAR(30.0, AskedRadius(c.get()), 1e-9);
}
