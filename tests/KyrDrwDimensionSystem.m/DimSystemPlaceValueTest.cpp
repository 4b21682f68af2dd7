// A member's value placed by the centre of its text box, on built distances.
#include <cmath>
#include <limits>

#include "DimSystemRepositionFixture.h"
#include "KyrDibTolerances.h"
#include "KyrDrwSystemEngineServices.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrDrwAnnotationStandIn.h"

class DimSystemPlaceValue : public DimSystemRepositionFixture {
protected:
    static KyrMathPoint2D ValuePosition(KyrIDrwDimDimension* member) {
        double v[2] = {0, 0};
        member->GetValuePosition(v, 0);
        return KyrMathPoint2D(v[0], v[1]);
    }
    static KyrMathPoint2D BoxCentre(KyrBaseUnknown* member) {
        KyrMathPoint2D c[4];
        KyrIDrwAnnotationComponent_var(member)->GetBox(c[0], c[1], c[2], c[3]);
        // A rectangle's centre: the mean of its corners.
        return KyrMathPoint2D((c[0].GetX() + c[1].GetX() + c[2].GetX() + c[3].GetX()) / 4,
                              (c[0].GetY() + c[1].GetY() + c[2].GetY() + c[3].GetY()) / 4);
    }
};

TEST_F(DimSystemPlaceValue, TheTextBoxCentreGoesToTheTargetUnlessItIsLevelWithIt) {
    struct Row {
        const char* name;
        double dx;  // the target's distance along the line from the box centre
        bool moved;
    };
    const Row rows[] = {
        {"level with the box centre", 0.0, false},
        {"within the length tolerance", 0.5 * KyrDibTolerances::GetTolerance(1), false},
        {"beyond it", 12.0, true},
        {"the other way", -7.5, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KyrISpecObject_var member = BuiltDistance(0, 50, -10, 5);
        KyrIDrwDimDimension_var object(member.get());
        ASSERT_EQ(S_OK, object->SetAutoMode(1));
        const KyrMathPoint2D before = ValuePosition(object.get()), centre = BoxCentre(member.get());
        // Across the line the target may lie anywhere: only its place along the line counts.
        const KyrMathPoint2D target(centre.GetX() + row.dx, 40.0);
        ASSERT_EQ(S_OK, KyrDrwSystemEngineServices::PlaceValueCentred(object, target));
        int autoMode = 0;
        object->GetAutoMode(autoMode);
        const KyrMathPoint2D after = ValuePosition(object.get());
        if (row.moved) {
            // The value's position point keeps its offset from the box centre: the centre lands on the target.
            EXPECT_NEAR(before.GetX() + row.dx, after.GetX(), 1e-9);
            EXPECT_EQ(2, autoMode);
        } else {
            EXPECT_NEAR(before.GetX(), after.GetX(), 1e-12);
            EXPECT_EQ(1, autoMode);
        }
        EXPECT_NEAR(before.GetY(), after.GetY(), 1e-12);
    }
}

TEST_F(DimSystemPlaceValue, ANullMemberOrATargetThatIsNoNumberIsRefused) {
    EXPECT_EQ(E_INVALIDARG, KyrDrwSystemEngineServices::PlaceValueCentred(nullptr, KyrMathPoint2D(1, 1)));
    KyrISpecObject_var member = BuiltDistance(0, 50, -10, 5);
    KyrIDrwDimDimension_var object(member.get());
    const KyrMathPoint2D before = ValuePosition(object.get());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(E_INVALIDARG, KyrDrwSystemEngineServices::PlaceValueCentred(object, KyrMathPoint2D(nan, 1)));
    EXPECT_EQ(before, ValuePosition(object.get()));
}

// A built member made angular: its arc of radius 10 about the centre opens a quarter-turn about the upward
// bisector; its value stands where the build left it.
class DimSystemPlaceAngleValue : public DimSystemPlaceValue {
protected:
    void MakeAngle(KyrBaseUnknown* member, const KyrMathPoint2D& centre) {
        TestDimension dimension = DimensionBuilder::DimensionOf(KyrISpecObject_var(member));
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(4, DimensionInstanceBlock.DimType().SlotIndex);
        const double s = 10.0 * std::sqrt(0.5);
        double d1[2] = {centre.GetX() + s, centre.GetY() + s}, d2[2] = {centre.GetX() - s, centre.GetY() + s},
               d3[2] = {centre.GetX(), centre.GetY()};
        KyrIDrwDimDimension_var(member)->GetDimensionLine()->SetPoints(d1, d2, d3);
    }
    static int Refreshes(KyrBaseUnknown* member) { return KyrDrwAnnotationStandIn::Of(member).refreshes; }
};

TEST_F(DimSystemPlaceAngleValue, OnTheBisectorAValueOnItsRayStaysAndAnotherGoesToTheArc) {
    struct Row {
        const char* name;
        double centreShift;  // the centre's distance from below the value, along the line
        bool moved;
    };
    const Row rows[] = {
        {"the value on the bisector's ray: nothing moves", 0.0, false},
        {"the value off it: to the middle of the arc", -10.0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KyrISpecObject_var member = BuiltDistance(0, 50, -10, 5);
        KyrIDrwDimDimension_var object(member.get());
        ASSERT_EQ(S_OK, object->SetAutoMode(1));
        const KyrMathPoint2D value = ValuePosition(object.get());
        const KyrMathPoint2D centre(value.GetX() + row.centreShift, value.GetY() - 10.0);
        MakeAngle(member.get(), centre);
        const int refreshes = Refreshes(member.get());
        // A target on the bisector, beyond the arc.
        ASSERT_EQ(S_OK, KyrDrwSystemEngineServices::PlaceValueCentred(object, KyrMathPoint2D(centre.GetX(), 40.0)));
        const KyrMathPoint2D after = ValuePosition(object.get());
        int autoMode = 0;
        object->GetAutoMode(autoMode);
        EXPECT_EQ(1, autoMode);
        if (row.moved) {
            // Moved to the middle of the arc (where the value lands there is the dimension's own move), its graphic
            // properties refreshed, and no free placement after.
            EXPECT_NE(value, after);
            EXPECT_EQ(refreshes + 1, Refreshes(member.get()));
        } else {
            EXPECT_EQ(value, after);
            EXPECT_EQ(refreshes, Refreshes(member.get()));
        }
    }
}
