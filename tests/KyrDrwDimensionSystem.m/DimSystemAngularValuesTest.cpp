// Where the values of angular members land when they are moved and when a cumulated engine places them: built angles about
// the origin whose values stand on their arcs, in a view at scale 1.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DimSystemLayoutFixture.h"
#include "KyrDrwCumulatedSystemEngine.h"
#include "KyrMathConstants.h"
#include "LegacyStandardBuilder.h"

namespace {
double Degrees(const KyrMathVector2D& v) {
    return std::atan2(v.GetY(), v.GetX()) * 180.0 / KyrPI;
}
KyrMathPoint2D OnCircle(double radius, double degrees) {
    const double a = degrees * KyrPI / 180.0;
    return KyrMathPoint2D(radius * std::cos(a), radius * std::sin(a));
}

class DimSystemAngularValues : public DimSystemLayoutFixture {
protected:
    void SetUp() override {
        DimSystemLayoutFixture::SetUp();
        ASSERT_EQ(S_OK, view->SetScale(1.0));
    }
    // An angle about the origin from the direction at `from` degrees to the one at `to`, its arc at the radius,
    // built from its stored points: its value stands on its arc.
    KyrISpecObject_var BuiltAngle(double radius, double from, double to) {
        KyrISpecObject_var member = BuiltDistance(0, 50, -10, 5);
        KyrIDrwDimDimension_var object(member.get());
        TestDimension dimension = DimensionBuilder::DimensionOf(member);
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(4, DimensionInstanceBlock.DimType().SlotIndex);
        const KyrMathPoint2D a = OnCircle(radius, from), b = OnCircle(radius, to);
        double d1[2] = {a.GetX(), a.GetY()}, d2[2] = {b.GetX(), b.GetY()}, d3[2] = {0, 0};
        object->GetDimensionLine()->SetPoints(d1, d2, d3);
        const KyrMathPoint2D e = OnCircle(1.0, from), f = OnCircle(1.0, to);
        double e1[2] = {e.GetX(), e.GetY()}, e2[2] = {f.GetX(), f.GetY()}, ec[2] = {0, 0};
        object->GetExtensionLine()->SetPoints(e1, e2, ec);
        object->GetValue()->SetValue((to - from) * KyrPI / 180.0);
        EXPECT_EQ(0, KyrIDrwDimDimensionMdl_var(member.get())->Build(5));
        return member;
    }
    static KyrListValKyrBaseUnknown_var ListOf(const std::vector<KyrISpecObject_var>& members) {
        KyrListValKyrBaseUnknown_var list;
        for (const KyrISpecObject_var& member : members) list.Append(KyrBaseUnknown_var(member.get()));
        return list;
    }
    static double Radius(const KyrMathPoint2D& p) { return std::hypot(p.GetX(), p.GetY()); }
};

TEST_F(DimSystemAngularValues, AMovedValueStaysOnItsArcAtThePicksAngle) {
    KyrISpecObject_var member = BuiltAngle(20, 0, 90);
    KyrIDrwDimDimension_var object(member.get());
    const double radius = Radius(ValueAt(member.get()));
    const KyrMathVector2D offset = BoxCentre(member.get()) - ValueAt(member.get());
    EXPECT_NEAR(45.0, Degrees(ValueAt(member.get()) - KyrMathPoint2D(0, 0)), 1e-9);
    for (const double degrees : {30.0, 80.0, 10.0}) {
        SCOPED_TRACE(degrees);
        EXPECT_EQ(S_OK, object->MoveValue(OnCircle(35.0, degrees), 1, 0));
        EXPECT_NEAR(degrees, Degrees(ValueAt(member.get()) - KyrMathPoint2D(0, 0)), 1e-9);
        EXPECT_NEAR(radius, Radius(ValueAt(member.get())), 1e-9);
        // The text box goes with the value: it keeps its offset from the value's point.
        EXPECT_NEAR(0.0, ((BoxCentre(member.get()) - ValueAt(member.get())) - offset).Norm(), 1e-9);
    }
}

TEST_F(DimSystemAngularValues, CumulatedCentredValuesGoInTheStretchEachMemberAdds) {
    // The drawing's standard lays cumulated values out (layout 1). Three angles from the same side, 30, 60 and 90
    // degrees: the first value in the middle of its arc; each other one's text box carried to the middle of the
    // stretch its member adds, which puts the value's point where the box keeps its offset from it.
    LegacyStandardBuilder(drawing->LegacyModel()).Integers("SREFDI", {1}, 2, 26);
    const double ends[] = {30, 60, 90};
    std::vector<KyrISpecObject_var> members;
    for (const double to : ends) members.push_back(BuiltAngle(20, 0, to));
    std::vector<KyrMathVector2D> offsets;  // from the value's point to its box centre
    for (const KyrISpecObject_var& member : members)
        offsets.push_back(BoxCentre(member.get()) - ValueAt(member.get()));
    KyrDrwCumulatedSystemEngine engine(ListOf(members), 1, 10.0, 1, 4.0, 1);
    ASSERT_EQ(S_OK, engine.AlignValues());
    EXPECT_NEAR(15.0, Degrees(ValueAt(members[0].get()) - KyrMathPoint2D(0, 0)), 1e-9);
    for (size_t i = 1; i < members.size(); ++i) {
        SCOPED_TRACE(i);
        const KyrMathPoint2D middle = OnCircle(20, (ends[i - 1] + ends[i]) / 2);
        EXPECT_NEAR(Degrees((middle - offsets[i]) - KyrMathPoint2D(0, 0)),
                    Degrees(ValueAt(members[i].get()) - KyrMathPoint2D(0, 0)), 1e-9);
        // The box offset is kept.
        EXPECT_NEAR(0.0, ((BoxCentre(members[i].get()) - ValueAt(members[i].get())) - offsets[i]).Norm(), 1e-9);
    }
}
}  // namespace
