// The members of a system moved by an offset: the base member's line goes along the line it is measured on,
// the others follow from the base member's new line; members are built distances whose lines the build places
// through the point their value is moved to.
#include <cmath>
#include <limits>

#include "DimSystemRepositionFixture.h"
#include "KyrDibTolerances.h"
#include "KyrIDrwAnnotation.h"

class DimSystemReposition : public DimSystemRepositionFixture {};

TEST_F(DimSystemReposition, AStackedSystemMovesEveryLineByTheOffsetAndMirrorsOnceTheBaseCrosses) {
    struct Row {
        const char* name;
        double offset;
        double base, second;  // the lines' heights after
    };
    // Anchors at y = -10; the base line 15 above them, the second 25 above.
    const Row rows[] = {
        {"outwards", 7.0, 12.0, 22.0},
        {"inwards, still above the anchors", -5.0, 0.0, 10.0},
        // Past the anchors: the base line ends 15 below them, the second is mirrored to 25 below.
        {"across the reference", -30.0, -25.0, -35.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KyrISpecObject_var system = NewSystem(0);
        KyrISpecObject_var base = BuiltDistance(0, 50, -10, 5);
        KyrISpecObject_var second = BuiltDistance(0, 80, -10, 15);
        ASSERT_DOUBLE_EQ(5.0, LineY(base.get()));
        ASSERT_EQ(S_OK, Take(system.get(), base.get()));
        ASSERT_EQ(S_OK, Take(system.get(), second.get()));
        KyrIDrwDimSystemMdl_var(system.get())->SetSystemType(2);
        ASSERT_EQ(S_OK, Reposition(system.get(), row.offset));
        EXPECT_NEAR(row.base, LineY(base.get()), 1e-9);
        EXPECT_NEAR(row.second, LineY(second.get()), 1e-9);
    }
}

// Offset distances between vertical lines of the view. The offset expert measures the first member across its two
// lines, from the foot of the point its value is moved to; the members after it measure along the system's direction,
// where the expert finds no concentric circles to measure across: their builds fail and their lines stay where they
// were, though each is asked to pass through the point the system computes for it.
class DimSystemRepositionOffsets : public DimSystemRepositionFixture {
protected:
    // Where the member's line was last asked to pass.
    static KyrMathPoint2D Position(KyrBaseUnknown* member) {
        double x = 0, y = 0;
        KyrIDrwAnnotation_var(member)->GetPosition(x, y);
        return KyrMathPoint2D(x, y);
    }
    static void ExpectAskedAt(KyrBaseUnknown* member, double x, double y) {
        const KyrMathPoint2D at = Position(member);
        EXPECT_NEAR(x, at.GetX(), 1e-9);
        EXPECT_NEAR(y, at.GetY(), 1e-9);
    }
};

TEST_F(DimSystemRepositionOffsets, AChainedSystemMovesItsBaseAcrossItsLinesAndAsksTheOthersOntoTheBaseLine) {
    KyrISpecObject_var system = NewSystem(0);
    KyrISpecObject_var base = BuiltOffsetDistance(0, 50, 5);
    KyrISpecObject_var second = BuiltOffsetDistance(50, 90, 20);
    KyrISpecObject_var third = BuiltOffsetDistance(90, 100, -4);
    for (auto* member : {base.get(), second.get(), third.get()}) ASSERT_EQ(S_OK, Take(system.get(), member));
    KyrIDrwDimSystemMdl_var(system.get())->SetSystemType(1);
    KyrIDrwDimDimensionMdl_var(second.get())->SetExtLine3DFlag(1);
    // The base line lies on its anchors: the line it is measured along is the vertical line x = 0, from (0, 5).
    ASSERT_EQ(S_OK, Reposition(system.get(), 3.0));
    const double baseY = 5.0 + 3.0;
    EXPECT_NEAR(baseY, LineY(base.get()), 1e-9);
    ExpectAskedAt(base.get(), 0.0, baseY);
    // The others are asked onto the base line below the middles of their own lines.
    ExpectAskedAt(second.get(), (50.0 + 90.0) / 2, baseY);
    ExpectAskedAt(third.get(), (90.0 + 100.0) / 2, baseY);
    EXPECT_NEAR(20.0, LineY(second.get()), 1e-9);
    EXPECT_NEAR(-4.0, LineY(third.get()), 1e-9);
    // The members placed on the base line measure in the view again.
    EXPECT_EQ(0, KyrIDrwDimDimensionMdl_var(second.get())->IsExtLine3D());
}

TEST_F(DimSystemRepositionOffsets, AStackedSystemWhoseBaseLiesOnItsAnchorsAsksTheOthersTenFartherPerRank) {
    struct Row {
        const char* name;
        double offset;
    };
    const Row rows[] = {{"in place", 0.0}, {"moved out", 6.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KyrISpecObject_var system = NewSystem(0);
        KyrISpecObject_var base = BuiltOffsetDistance(0, 50, 0);
        KyrISpecObject_var second = BuiltOffsetDistance(0, 70, 3);
        KyrISpecObject_var third = BuiltOffsetDistance(0, 90, 4);
        for (auto* member : {base.get(), second.get(), third.get()}) ASSERT_EQ(S_OK, Take(system.get(), member));
        KyrIDrwDimSystemMdl_var(system.get())->SetSystemType(2);
        KyrIDrwDimDimensionMdl_var(third.get())->SetExtLine3DFlag(1);
        ASSERT_EQ(S_OK, Reposition(system.get(), row.offset));
        // The base goes up the line x = 0 by the offset; the others are asked 10 per rank above its new line.
        EXPECT_NEAR(row.offset, LineY(base.get()), 1e-9);
        ExpectAskedAt(second.get(), 70.0 / 2, row.offset + 10.0);
        ExpectAskedAt(third.get(), 90.0 / 2, row.offset + 20.0);
        EXPECT_NEAR(3.0, LineY(second.get()), 1e-9);
        EXPECT_NEAR(4.0, LineY(third.get()), 1e-9);
        EXPECT_EQ(0, KyrIDrwDimDimensionMdl_var(third.get())->IsExtLine3D());
    }
}

TEST_F(DimSystemRepositionOffsets, AChainedBaseOnItsAnchorsGoesToTheGivenPoint) {
    KyrISpecObject_var system = NewSystem(0);
    KyrISpecObject_var base = BuiltOffsetDistance(0, 50, 0);
    ASSERT_EQ(S_OK, Take(system.get(), base.get()));
    KyrIDrwDimSystemMdl_var(system.get())->SetSystemType(1);
    const KyrMathPoint2D point(25, 17);
    ASSERT_EQ(S_OK, Reposition(system.get(), 4.0, 2, &point));
    // Measured across its lines from the foot of the point on x = 0: its line at the point's height.
    EXPECT_NEAR(point.GetY(), LineY(base.get()), 1e-9);
    ExpectAskedAt(base.get(), point.GetX(), point.GetY());
}

TEST_F(DimSystemReposition, RefusedArgumentsMoveNothing) {
    KyrISpecObject_var system = NewSystem(0);
    KyrISpecObject_var base = BuiltDistance(0, 50, -10, 5);
    ASSERT_EQ(S_OK, Take(system.get(), base.get()));
    KyrIDrwDimSystemMdl_var(system.get())->SetSystemType(2);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const KyrMathPoint2D badPoint(nan, 0);
    struct Row {
        const char* name;
        int mode;
        double offset;
        const KyrMathPoint2D* point;
    } rows[] = {
        {"mode 1", 1, 5.0, nullptr},
        {"mode 3", 3, 5.0, nullptr},
        {"an offset that is no number", 2, nan, nullptr},
        {"an infinite offset", 2, std::numeric_limits<double>::infinity(), nullptr},
        {"a point that is no number", 2, 5.0, &badPoint},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(E_INVALIDARG, Reposition(system.get(), row.offset, row.mode, row.point));
        EXPECT_DOUBLE_EQ(5.0, LineY(base.get()));
    }
    EXPECT_EQ(E_INVALIDARG, KyrIDrwDimSystemMdl_var(system.get())->RepositionMembers(nullptr, 2, 0, nullptr));
}

TEST_F(DimSystemReposition, AnEmptySystemHasNoBaseMember) {
    KyrISpecObject_var system = NewSystem(2);
    EXPECT_EQ(E_FAIL, Reposition(system.get(), 5.0));
}

class DimSystemRepositionAngles : public DimSystemReposition {
protected:
    // An angle about the origin from the direction (1, 0) to (0, 1), at the radius.
    KyrISpecObject_var Angle(double radius) {
        KyrISpecObject_var feature = NewDimension(4);
        KyrIDrwDimDimension_var object(feature.get());
        double d1[2] = {radius, 0}, d2[2] = {0, radius}, d3[2] = {0, 0};
        object->GetDimensionLine()->SetPoints(d1, d2, d3);
        double e1[2] = {1, 0}, e2[2] = {0, 1}, ec[2] = {0, 0};
        object->GetExtensionLine()->SetPoints(e1, e2, ec);
        return feature;
    }
    // Where the member's line was last asked to pass.
    static KyrMathPoint2D Position(KyrBaseUnknown* member) {
        double x = 0, y = 0;
        KyrIDrwAnnotation_var(member)->GetPosition(x, y);
        return KyrMathPoint2D(x, y);
    }
};

TEST_F(DimSystemRepositionAngles, TheBaseGoesOutByTheOffsetAndTheOthersFollowOnTheirOwnRadius) {
    const double minimum = 10.0 * KyrDibTolerances::GetTolerance(1);
    const double s = std::sqrt(0.5);  // along the bisector (1, 1) / sqrt 2
    struct Row {
        const char* name;
        int flag;  // 1: the base is the member of the smallest radius
        double offset;
        double first, second;  // radii after
    };
    const Row rows[] = {
        // The others take the offset as it is, even down to their centre.
        {"base from the line-up (the first)", 0, -10.0, 10.0, 0.0},
        {"base of the smallest radius", 1, 5.0, 25.0, 15.0},
        // The base (radius 10) would shrink to 0: it takes 1.01 times the minimum radius, the offset with it.
        {"the minimum radius", 1, -10.0, 20.0 - 10.0 + 1.01 * minimum, 1.01 * minimum},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Taken in while the system is basic, then stacked: its line-up's base is the first member.
        KyrISpecObject_var system = NewSystem(0);
        KyrISpecObject_var first = Angle(20.0), second = Angle(10.0);
        ASSERT_EQ(S_OK, Take(system.get(), first.get()));
        ASSERT_EQ(S_OK, Take(system.get(), second.get()));
        KyrIDrwDimSystemMdl_var(system.get())->SetSystemType(2);
        const double offsets[2] = {0.0, row.offset};
        ASSERT_EQ(S_OK, KyrIDrwDimSystemMdl_var(system.get())->RepositionMembers(offsets, 2, row.flag, nullptr));
        const KyrMathPoint2D a = Position(first.get()), b = Position(second.get());
        EXPECT_NEAR(row.first * s, a.GetX(), 1e-9);
        EXPECT_NEAR(row.first * s, a.GetY(), 1e-9);
        EXPECT_NEAR(row.second * s, b.GetX(), 1e-9);
        EXPECT_NEAR(row.second * s, b.GetY(), 1e-9);
    }
}
