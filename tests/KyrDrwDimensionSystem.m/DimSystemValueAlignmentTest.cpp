// The values of a system's members placed by the system's value alignment: centred, towards either end by the
// value offset (paper units, at the view's scale 2), level with the base member's value, carried out on funnels.
#include "DimSystemLayoutFixture.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrLgcStdParameter.h"
#include "LegacyStandardBuilder.h"
#include <memory>
#include <tuple>

#include "KyrDrwSystemEngine.h"
#include "KyrDrwSystemEngineServices.h"
#include "KyrDrwCumulatedSystemEngine.h"
#include "KyrMathConstants.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimExtensionLineLinear.h"
#include "KyrIDrwDimFunnel.h"

class DimSystemValueAlignment : public DimSystemLayoutFixture {
protected:
    static KyrIDrwDimFunnel_var FunnelOf(KyrBaseUnknown* member) {
        KyrIDrwDimExtensionLineLinear_var extension(KyrIDrwDimDimension_var(member)->GetExtensionLine().get());
        return extension && extension->HasFunnel() ? extension->GetFunnel() : nullptr;
    }
};

TEST_F(DimSystemValueAlignment, StackedValuesGoTowardsTheChosenEndByTheScaledOffsetAndHalfTheirLength) {
    struct Row {
        const char* name;
        int alignment;
        double offset;
        double along;  // from the end chosen, before half the value's length
    };
    const Row rows[] = {
        {"towards the reference end", 2, 4.0, 2.0},
        {"towards the other end", 3, 4.0, 2.0},
        {"a negative offset", 3, -6.0, -3.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KyrISpecObject_var a = BuiltDistance(0, 40, -10, 5), b = BuiltDistance(0, 60, -10, 10);
        KyrISpecObject_var system = SystemOf(2, {a.get(), b.get()});
        // Stored, then read by a new engine: one placement.
        KyrIDrwDimSystemMdl_var model(system.get());
        ASSERT_EQ(S_OK, model->SetValueOffset(row.offset));
        ASSERT_EQ(S_OK, model->SetValueAlignment(row.alignment));
        ASSERT_EQ(S_OK, LineUpOf(system.get())->ResetEngine());
        struct Before {
            KyrBaseUnknown* member;
            double end, box;
            KyrMathPoint2D value, centre;
        };
        std::vector<Before> before;
        for (auto [member, end] : {std::pair{a.get(), 40.0}, std::pair{b.get(), 60.0}})
            before.push_back({member, end, BoxLength(member), ValueAt(member), BoxCentre(member)});
        ASSERT_EQ(S_OK, LineUpOf(system.get())->AlignValues());
        for (const Before& m : before) {
            // The box centre goes to the target: the value's point keeps its offset from it.
            const double shift = row.along + m.box / 2;
            const double target = row.alignment == 2 ? shift : m.end - shift;
            EXPECT_NEAR(m.value.GetX() + target - m.centre.GetX(), ValueAt(m.member).GetX(), 1e-6);
        }
    }
}

TEST_F(DimSystemValueAlignment, StackedFunnelsCarryValuesOutOfLinesTooShortForThem) {
    // Two short members and a long one; funnels on, values centred. The free length is 5 paper units (2.5 here)
    // plus the widths accumulated so far.
    KyrISpecObject_var a = BuiltDistance(0, 2, -10, 5), b = BuiltDistance(0, 3, -10, 10),
                       c = BuiltDistance(0, 90, -10, 15);
    KyrISpecObject_var system = SystemOf(2, {a.get(), b.get(), c.get()});
    KyrIDrwDimSystemMdl_var model(system.get());
    ASSERT_EQ(S_OK, model->SetValueAlignment(1));
    ASSERT_EQ(S_OK, model->SetFunnelMode(1));
    ASSERT_EQ(S_OK, LineUpOf(system.get())->ResetEngine());
    // What the accumulated width becomes member by member: the larger of itself plus 2 paper units and the value.
    double accumulated = 0.0;
    std::vector<double> shortfalls;
    for (KyrBaseUnknown* member : {a.get(), b.get(), c.get()}) {
        const double w = KyrDrwSystemEngine::GetValueLength(KyrIDrwDimDimension_var(member).get());
        accumulated = std::max(accumulated + 2.0 / kScale, w);
        const double length = Point(member, 1).DistanceTo(Point(member, 2));
        shortfalls.push_back(length - accumulated < 5.0 / kScale ? std::fabs(5.0 / kScale + accumulated - length)
                                                                 : -1.0);
    }
    ASSERT_EQ(S_OK, LineUpOf(system.get())->AlignValues());
    const KyrBaseUnknown* members[3] = {a.get(), b.get(), c.get()};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        KyrIDrwDimFunnel_var funnel = FunnelOf(const_cast<KyrBaseUnknown*>(members[i]));
        if (shortfalls[i] < 0) {
            EXPECT_FALSE(funnel);
            continue;
        }
        ASSERT_TRUE(funnel);
        EXPECT_EQ(0, funnel->GetMode());
        EXPECT_EQ(1, funnel->GetSide());  // the line runs towards +x
        EXPECT_DOUBLE_EQ(15.0, funnel->GetAngle());
        // The height grows by the gap (10, not scaled) a member; the width is given in paper units.
        EXPECT_DOUBLE_EQ(2.0 + 10.0 * i, funnel->GetHeight());
        EXPECT_NEAR(shortfalls[i] * kScale, funnel->GetWidth(), 1e-9);
    }
    EXPECT_GE(shortfalls[0], 0.0);
    EXPECT_LT(shortfalls[2], 0.0);
}

class DimSystemCumulatedValues : public DimSystemValueAlignment {
protected:
    // The layout code of the drawing's standard (none of its own when code is 0).
    void SetLayoutCode(int code) {
        if (code != 0) LegacyStandardBuilder(drawing->LegacyModel()).Integers("SREFDI", {code}, 2, 26);
        KyrIDrwAccessContainer_var access(drawing->container.get());
        ASSERT_TRUE(access);
        void* found = nullptr;
        access->GetLgcContainer(IID_KyrIAnnotationStandard, &found);
        KyrIAnnotationStandard_var standard = KyrAdopt(static_cast<KyrIAnnotationStandard*>(found));
        ASSERT_TRUE(standard);
        standard->SetStandardName("ISO");  // what was read before is read again
    }
    static double Length(KyrBaseUnknown* member) {
        return KyrDrwSystemEngine::GetValueLength(KyrIDrwDimDimension_var(member).get());
    }
};

TEST_F(DimSystemCumulatedValues, TheStandardsLayoutCodeDecidesTheFunnels) {
    // Three members from x = 0 on one line: stretches of 2, 6 and 52.
    struct Row {
        const char* name;
        int code;
    };
    for (const Row& row :
         {Row{"no code of its own: layout 2", 0}, Row{"layout 1", 1}, Row{"layout 2", 2}, Row{"no layout", 3}}) {
        SCOPED_TRACE(row.name);
        SetLayoutCode(row.code);
        KyrISpecObject_var a = BuiltDistance(0, 2, -10, 5), b = BuiltDistance(0, 8, -10, 5),
                           c = BuiltDistance(0, 60, -10, 5);
        KyrISpecObject_var system = SystemOf(0, {c.get(), a.get(), b.get()});
        KyrIDrwDimSystemMdl_var model(system.get());
        ASSERT_EQ(S_OK, model->SetSystemType(3));
        ASSERT_EQ(S_OK, model->SetValueAlignment(1));
        ASSERT_EQ(S_OK, model->SetFunnelMode(1));
        ASSERT_EQ(S_OK, LineUpOf(system.get())->ResetEngine());
        // The widths each stretch falls short by, in the view (layout 1: 7 paper units plus the value's length;
        // layout 2: 5 plus half of it), each stretch measured from the end the previous one was carried to.
        const int layout = row.code == 0 ? 2 : row.code;
        const double free = (layout == 1 ? 7.0 : 5.0) / kScale;
        double end = 0.0;
        std::vector<double> shortfalls;
        for (auto [member, far] : {std::pair{a.get(), 2.0}, std::pair{b.get(), 8.0}, std::pair{c.get(), 60.0}}) {
            const double w = layout == 1 ? Length(member) : 0.5 * Length(member);
            const double stretch = far - end;
            end = far;
            if (free > stretch - w) {
                shortfalls.push_back(std::fabs(w + free - stretch));
                end += shortfalls.back() + (layout == 1 ? 0.0 : w);
            } else {
                shortfalls.push_back(-1.0);
            }
        }
        ASSERT_EQ(S_OK, LineUpOf(system.get())->AlignValues());
        double height = -1.0;
        int i = 0;
        for (KyrBaseUnknown* member : {a.get(), b.get(), c.get()}) {
            SCOPED_TRACE(i);
            KyrIDrwDimFunnel_var funnel = FunnelOf(member);
            if (layout == 3 || shortfalls[i] < 0) {
                EXPECT_FALSE(funnel);
            } else {
                ASSERT_TRUE(funnel);
                EXPECT_EQ(0, funnel->GetMode());
                EXPECT_EQ(2, funnel->GetSide());
                EXPECT_DOUBLE_EQ(15.0, funnel->GetAngle());
                EXPECT_NEAR(shortfalls[i] * kScale, funnel->GetWidth(), 1e-9);
                // At least the starting height; one height for the whole call.
                EXPECT_GE(funnel->GetHeight(), layout == 1 ? 2.0 / kScale : 2.0);
                if (height >= 0) {
                    EXPECT_DOUBLE_EQ(height, funnel->GetHeight());
                }
                height = funnel->GetHeight();
            }
            ++i;
        }
        if (layout != 3) {
            EXPECT_GE(shortfalls[0], 0.0);
        }
    }
}

TEST_F(DimSystemValueAlignment, AlignmentsTheSystemTypeRefusesMoveNothing) {
    struct Row {
        const char* name;
        int type, alignment;
        HRESULT status;
    };
    const Row rows[] = {
        {"symmetric, towards an end", 4, 2, E_FAIL}, {"symmetric, on the base", 4, 4, S_OK},
        {"chained, on the base", 1, 4, E_FAIL},      {"stacked, reset", 2, 5, E_FAIL},
        {"cumulated, on the base", 3, 4, E_FAIL},    {"stacked, never produced", 2, 6, S_OK},
        {"cumulated, never produced", 3, 7, S_OK},   {"no alignment", 1, 0, S_OK},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KyrISpecObject_var a = BuiltDistance(0, 40, -10, 5), b = BuiltDistance(0, 60, -10, 5);
        KyrISpecObject_var system = SystemOf(0, {a.get(), b.get()});
        KyrIDrwDimSystemMdl_var model(system.get());
        ASSERT_EQ(S_OK, model->SetSystemType(static_cast<unsigned char>(row.type)));
        ASSERT_EQ(S_OK, model->SetValueAlignment(row.alignment));
        ASSERT_EQ(S_OK, LineUpOf(system.get())->ResetEngine());
        const KyrMathPoint2D first = ValueAt(a.get()), second = ValueAt(b.get()), centre = BoxCentre(b.get());
        EXPECT_EQ(row.status, LineUpOf(system.get())->AlignValues());
        EXPECT_EQ(first.GetX(), ValueAt(a.get()).GetX());
        if (row.alignment == 4 && row.status == S_OK) {
            // Level with the base member's value: the second value projected across onto the first's place.
            EXPECT_NEAR(first.GetX(), ValueAt(b.get()).GetX(), 1e-9);
        } else {
            EXPECT_EQ(second.GetX(), ValueAt(b.get()).GetX());
            EXPECT_EQ(centre.GetX(), BoxCentre(b.get()).GetX());
        }
    }
}

TEST_F(DimSystemValueAlignment, WhileAddingASymmetricSystemCentresOnlyTheAddedValue) {
    // The system holds the three; its line-up has yet to add the last (the system object refuses symmetric
    // additions of its own).
    KyrISpecObject_var a = BuiltDistance(0, 20, -10, 5), b = BuiltDistance(0, 30, -10, 10),
                       c = BuiltDistance(0, 45, -10, 40);
    KyrISpecObject_var system = SystemOf(0, {a.get(), b.get(), c.get()});
    KyrIDrwDimSystemMdl_var model(system.get());
    ASSERT_EQ(S_OK, model->SetSystemType(4));
    ASSERT_EQ(S_OK, model->SetValueAlignment(1));
    ASSERT_EQ(S_OK, LineUpOf(system.get())->ResetEngine());
    // The values taken off their centres, 7 to the right.
    for (KyrBaseUnknown* member : {a.get(), b.get(), c.get()}) {
        const KyrMathPoint2D centre = BoxCentre(member);
        KyrDrwSystemEngineServices::PlaceValueCentred(KyrIDrwDimDimension_var(member),
                                                      KyrMathPoint2D(centre.GetX() + 7, centre.GetY()));
    }
    // Where a value goes when its box is centred at x.
    auto centredAt = [](KyrBaseUnknown* member, double x) {
        return ValueAt(member).GetX() + x - BoxCentre(member).GetX();
    };
    const double first = ValueAt(a.get()).GetX(), second = ValueAt(b.get()).GetX();
    const double centred[3] = {centredAt(a.get(), 10.0), centredAt(b.get(), 15.0), centredAt(c.get(), 22.5)};
    ASSERT_EQ(S_OK, LineUpOf(system.get())->AddDimension(c.get(), 0));
    EXPECT_NEAR(15.0, LineY(c.get()), 1e-9);
    EXPECT_NEAR(centred[2], ValueAt(c.get()).GetX(), 1e-6);
    EXPECT_EQ(first, ValueAt(a.get()).GetX());
    EXPECT_EQ(second, ValueAt(b.get()).GetX());
    // Aligning afterwards centres them all.
    const double again[3] = {centredAt(a.get(), 10.0), centredAt(b.get(), 15.0), centredAt(c.get(), 22.5)};
    ASSERT_EQ(S_OK, LineUpOf(system.get())->AlignValues());
    EXPECT_NEAR(again[0], ValueAt(a.get()).GetX(), 1e-6);
    EXPECT_NEAR(again[1], ValueAt(b.get()).GetX(), 1e-6);
    EXPECT_NEAR(again[2], ValueAt(c.get()).GetX(), 1e-6);
}

TEST_F(DimSystemCumulatedValues, ValuesGoInTheStretchEachMemberAdds) {
    // Layout 1 without funnels: from x = 0, members ending at 20, 50 and 90 add the stretches 0-20, 20-50, 50-90.
    struct Row {
        const char* name;
        int alignment;
        double offset;  // the value offset in paper units
    };
    const Row rows[] = {
        {"centred", 1, 4.0},
        {"towards the start", 2, 4.0},
        {"towards the end", 3, 4.0},
        {"back to the default positions", 5, 4.0},
    };
    SetLayoutCode(1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KyrISpecObject_var a = BuiltDistance(0, 50, -10, 5), b = BuiltDistance(0, 20, -10, 5),
                           c = BuiltDistance(0, 90, -10, 5);
        KyrISpecObject_var system = SystemOf(0, {a.get(), b.get(), c.get()});
        KyrIDrwDimSystemMdl_var model(system.get());
        ASSERT_EQ(S_OK, model->SetSystemType(3));
        ASSERT_EQ(S_OK, model->SetValueAlignment(row.alignment));
        ASSERT_EQ(S_OK, model->SetValueOffset(row.offset));
        ASSERT_EQ(S_OK, LineUpOf(system.get())->ResetEngine());
        struct Before {
            KyrBaseUnknown* member;
            double start, end, box;
            KyrMathPoint2D value, centre, home;
        };
        std::vector<Before> before;
        for (auto [member, start, end] :
             {std::tuple{b.get(), 0.0, 20.0}, std::tuple{a.get(), 20.0, 50.0}, std::tuple{c.get(), 50.0, 90.0}}) {
            // Each value first taken 3 off its place, so that the default position is a move back.
            const KyrMathPoint2D centre = BoxCentre(member);
            KyrDrwSystemEngineServices::PlaceValueCentred(KyrIDrwDimDimension_var(member),
                                                          KyrMathPoint2D(centre.GetX() + 3, centre.GetY()));
            double home[2] = {0, 0};
            KyrIDrwDimDimension_var(member)->GetValuePosition(home, 1);
            before.push_back({member, start, end, Length(member), ValueAt(member), BoxCentre(member),
                              KyrMathPoint2D(home[0], home[1])});
        }
        ASSERT_EQ(S_OK, LineUpOf(system.get())->AlignValues());
        const double along = row.offset / kScale;
        for (const Before& m : before) {
            if (row.alignment == 5) {
                EXPECT_NEAR(m.home.GetX(), ValueAt(m.member).GetX(), 1e-6);
                continue;
            }
            const double shift = m.box / 2 + along;
            const double target = row.alignment == 1   ? (m.start + m.end) / 2
                                  : row.alignment == 2 ? m.start + shift
                                                       : m.end - shift;
            EXPECT_NEAR(m.value.GetX() + target - m.centre.GetX(), ValueAt(m.member).GetX(), 1e-6);
        }
    }
}

TEST_F(DimSystemCumulatedValues, WhileAddingOnlyTheValuesFromTheAddedMemberOnArePlaced) {
    SetLayoutCode(1);
    KyrISpecObject_var a = BuiltDistance(0, 20, -10, 5), b = BuiltDistance(0, 50, -10, 5);
    KyrISpecObject_var system = SystemOf(0, {a.get(), b.get()});
    KyrIDrwDimSystemMdl_var model(system.get());
    ASSERT_EQ(S_OK, model->SetSystemType(3));
    ASSERT_EQ(S_OK, model->SetValueAlignment(1));
    ASSERT_EQ(S_OK, LineUpOf(system.get())->ResetEngine());
    for (KyrBaseUnknown* member : {a.get(), b.get()}) {
        const KyrMathPoint2D centre = BoxCentre(member);
        KyrDrwSystemEngineServices::PlaceValueCentred(KyrIDrwDimDimension_var(member),
                                                      KyrMathPoint2D(centre.GetX() + 3, centre.GetY()));
    }
    const double first = ValueAt(a.get()).GetX();
    // The new member ends at 35: it comes second, and the stretch of the member ending at 50 now starts at 35.
    KyrISpecObject_var c = BuiltDistance(0, 35, -10, 30);
    auto centredAt = [](KyrBaseUnknown* member, double x) {
        return ValueAt(member).GetX() + x - BoxCentre(member).GetX();
    };
    const double third = centredAt(c.get(), 27.5), second = centredAt(b.get(), 42.5);
    ASSERT_EQ(S_OK, Take(system.get(), c.get()));
    EXPECT_NEAR(5.0, LineY(c.get()), 1e-9);
    EXPECT_EQ(first, ValueAt(a.get()).GetX());
    EXPECT_NEAR(third, ValueAt(c.get()).GetX(), 1e-6);
    EXPECT_NEAR(second, ValueAt(b.get()).GetX(), 1e-6);
}

TEST_F(DimSystemCumulatedValues, AFunnelMatchingWithinTheToleranceIsNotRewritten) {
    const double t = KyrDibTolerances::GetTolerance(1);
    KyrISpecObject_var member = BuiltDistance(0, 2, -10, 5);
    KyrIDrwDimDimension_var dimension(member.get());
    KyrListValKyrBaseUnknown_var members;
    members.Append(KyrBaseUnknown_var(member.get()));
    KyrDrwCumulatedSystemEngine engine(members, 1, 10.0, 1, 0.0, 1);
    int& refreshes = KyrDrwAnnotationStandIn::Of(member.get()).refreshes;
    refreshes = 0;
    engine.ApplyFunnel(dimension, 3.0, 15.0, 2.0);
    KyrIDrwDimFunnel_var funnel = FunnelOf(member.get());
    ASSERT_TRUE(funnel);
    EXPECT_EQ(0, funnel->GetMode());
    EXPECT_EQ(2, funnel->GetSide());
    EXPECT_EQ(3.0, funnel->GetWidth());
    EXPECT_EQ(15.0, funnel->GetAngle());
    EXPECT_EQ(2.0, funnel->GetHeight());
    EXPECT_EQ(1, refreshes);
    // Within the tolerance: left as it is (the mode set since stays).
    funnel->SetMode(1);
    engine.ApplyFunnel(dimension, 3.0 + t / 2, 15.0 - t / 2, 2.0 + t / 2);
    EXPECT_EQ(1, funnel->GetMode());
    EXPECT_EQ(3.0, funnel->GetWidth());
    EXPECT_EQ(1, refreshes);
    // One length beyond it: written whole.
    engine.ApplyFunnel(dimension, 3.0, 15.0, 2.0 + 2 * t);
    EXPECT_EQ(0, funnel->GetMode());
    EXPECT_EQ(2.0 + 2 * t, funnel->GetHeight());
    EXPECT_EQ(2, refreshes);
    // Removed once; a member without funnel is left alone.
    engine.RemoveFunnel(dimension);
    EXPECT_FALSE(FunnelOf(member.get()));
    EXPECT_EQ(3, refreshes);
    engine.RemoveFunnel(dimension);
    EXPECT_EQ(3, refreshes);
}

TEST_F(DimSystemCumulatedValues, AnAngularValueCentredOnItsArcTurnsTheOtherWayWhenReversed) {
    // The arc from (10, 0) to (0, 10) about the origin: a quarter turn forwards, three quarters reversed.
    struct Row {
        const char* name;
        unsigned char reversed;
        double degrees;  // where the value's box goes on the arc
    };
    const Row rows[] = {{"forwards", 0, 45.0}, {"reversed", 1, -135.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KyrISpecObject_var member = BuiltDistance(0, 20, -10, 5);
        KyrIDrwDimDimension_var dimension(member.get());
        KyrListValKyrBaseUnknown_var members;
        members.Append(KyrBaseUnknown_var(member.get()));
        KyrDrwCumulatedSystemEngine engine(members, 1, 10.0, 1, 0.0, 1);
        const double angle = row.degrees * KyrPI / 180.0;
        const KyrMathPoint2D target(10 * std::cos(angle), 10 * std::sin(angle));
        const KyrMathPoint2D value = ValueAt(member.get()), centre = BoxCentre(member.get());
        EXPECT_EQ(S_OK, engine.PlaceAngularValue(dimension, KyrMathPoint2D(10, 0), KyrMathPoint2D(0, 10),
                                                 KyrMathPoint2D(0, 0), 1, row.reversed));
        // The member's value slides along its line: its x tells the side of the arc.
        EXPECT_NEAR(value.GetX() + target.GetX() - centre.GetX(), ValueAt(member.get()).GetX(), 1e-6);
    }
    KyrDrwCumulatedSystemEngine engine(KyrListValKyrBaseUnknown_var(), 1, 10.0, 1, 0.0, 1);
    EXPECT_EQ(E_FAIL, engine.PlaceAngularValue(nullptr, KyrMathPoint2D(10, 0), KyrMathPoint2D(0, 10),
                                               KyrMathPoint2D(0, 0), 1, 0));
}

TEST_F(DimSystemValueAlignment, PlacedByTheirPositionPointValuesSkipHalfTheirLength) {
    // An engine placing by the value's position point (the line-up never asks it): alignment 2, offset 4 paper
    // units, 2 here, from the end on the reference extension line.
    KyrISpecObject_var a = BuiltDistance(0, 40, -10, 5), b = BuiltDistance(0, 60, -10, 10);
    KyrListValKyrBaseUnknown_var members;
    members.Append(KyrBaseUnknown_var(a.get()));
    members.Append(KyrBaseUnknown_var(b.get()));
    std::unique_ptr<KyrDrwSystemEngine> engine(KyrDrwSystemEngine::Create(members, 2, 1, 10.0, 2, 4.0, 2));
    ASSERT_TRUE(engine);
    ASSERT_EQ(S_OK, engine->AlignValues());
    EXPECT_NEAR(2.0, ValueAt(a.get()).GetX(), 1e-6);
    EXPECT_NEAR(2.0, ValueAt(b.get()).GetX(), 1e-6);
}
