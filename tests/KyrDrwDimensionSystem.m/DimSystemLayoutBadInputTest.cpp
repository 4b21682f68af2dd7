// Members whose stored points are not numbers, beyond any length, or coincident: the line-up fails before moving
// anything when the reference or the first offset cannot be known, leaves alone a member it cannot place, and
// takes its fallbacks for coincident points.
#include <limits>

#include "DimSystemLayoutFixture.h"

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();

void SetLine(KyrBaseUnknown* member, KyrMathPoint2D d1, KyrMathPoint2D d2) {
    double a[2] = {d1.GetX(), d1.GetY()}, b[2] = {d2.GetX(), d2.GetY()},
           c[2] = {(d1.GetX() + d2.GetX()) / 2, (d1.GetY() + d2.GetY()) / 2};
    KyrIDrwDimDimension_var(member)->GetDimensionLine()->SetPoints(a, b, c);
}

void SetAnchors(KyrBaseUnknown* member, KyrMathPoint2D e1, KyrMathPoint2D e2) {
    double a[2] = {e1.GetX(), e1.GetY()}, b[2] = {e2.GetX(), e2.GetY()},
           c[2] = {(e1.GetX() + e2.GetX()) / 2, (e1.GetY() + e2.GetY()) / 2};
    KyrIDrwDimDimension_var(member)->GetExtensionLine()->SetPoints(a, b, c);
}
}  // namespace

class DimSystemLayoutBadInput : public DimSystemLayoutFixture {};

TEST_F(DimSystemLayoutBadInput, WhatCannotBePlacedIsNotMoved) {
    enum Spoil { kFirstAnchors, kFirstOffsetBeyond, kLaterLine };
    struct Row {
        const char* name;
        int type;
        Spoil spoil;
        HRESULT status;
    };
    const Row rows[] = {
        {"stacked, the first member's anchors not numbers", 2, kFirstAnchors, E_FAIL},
        {"chained, the first member's anchors not numbers", 1, kFirstAnchors, E_FAIL},
        {"stacked, a first offset beyond any length", 2, kFirstOffsetBeyond, E_FAIL},
        {"stacked, a later member's line not numbers: it has no reference side", 2, kLaterLine, E_FAIL},
        {"chained, a later member's line not numbers", 1, kLaterLine, S_OK},
        {"symmetric, a later member's line not numbers", 4, kLaterLine, S_OK},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // From the anchor x = 0: lengths 20, 30, 45; the shortest first, its line at 5.
        KyrISpecObject_var a = BuiltDistance(0, 20, -10, 5), b = BuiltDistance(0, 30, -10, 40),
                           c = BuiltDistance(0, 45, -10, 60);
        KyrISpecObject_var system = NewSystem(0);
        for (KyrISpecObject* member : {a.get(), b.get(), c.get()}) ASSERT_EQ(S_OK, Take(system.get(), member));
        KyrIDrwDimSystemMdl_var model(system.get());
        ASSERT_EQ(S_OK, model->SetSystemType(static_cast<unsigned char>(row.type)));
        ASSERT_EQ(S_OK, model->SetValueAlignment(1));
        ASSERT_EQ(S_OK, model->SetOffsetMode(1));
        KyrIDrwDimLineUp_var lineUp = LineUpOf(system.get());
        ASSERT_EQ(S_OK, lineUp->ResetEngine());
        switch (row.spoil) {
            case kFirstAnchors:
                SetAnchors(a.get(), KyrMathPoint2D(kNaN, kNaN), KyrMathPoint2D(kNaN, kNaN));
                break;
            case kFirstOffsetBeyond:
                // Each finite, their distance not.
                SetAnchors(a.get(), KyrMathPoint2D(0, -1e308), KyrMathPoint2D(20, -1e308));
                SetLine(a.get(), KyrMathPoint2D(0, 1e308), KyrMathPoint2D(20, 1e308));
                break;
            case kLaterLine:
                SetLine(c.get(), KyrMathPoint2D(kNaN, kNaN), KyrMathPoint2D(kNaN, kNaN));
                break;
        }
        EXPECT_EQ(row.status, lineUp->LineUp(0));
        if (row.status == E_FAIL) {
            EXPECT_NEAR(40.0, LineY(b.get()), 1e-9);
        } else {
            // The second member goes to its place; the spoilt one keeps what it holds.
            EXPECT_NEAR(row.type == 1 ? 5.0 : 10.0, LineY(b.get()), 1e-9);
        }
        if (row.spoil == kLaterLine) {
            EXPECT_TRUE(std::isnan(Point(c.get(), 1).GetX()));
        } else {
            EXPECT_NEAR(60.0, LineY(c.get()), 1e-9);
        }
        EXPECT_EQ(row.status, lineUp->AlignValues());
    }
}

TEST_F(DimSystemLayoutBadInput, AFirstMemberWithoutExtensionLengthGivesTheReferenceAcrossItsLine) {
    // The first member's lines start on its anchors: the reference turns its dimension line a quarter turn, and
    // the first offset is 0 from the anchor.
    KyrISpecObject_var a = BuiltDistance(0, 20, -10, 5), b = BuiltDistance(0, 30, -10, 40);
    KyrISpecObject_var system = SystemOf(0, {a.get(), b.get()});
    ASSERT_EQ(S_OK, KyrIDrwDimSystemMdl_var(system.get())->SetSystemType(4));
    KyrIDrwDimLineUp_var lineUp = LineUpOf(system.get());
    ASSERT_EQ(S_OK, lineUp->ResetEngine());
    SetAnchors(a.get(), KyrMathPoint2D(0, 5), KyrMathPoint2D(20, 5));
    ASSERT_EQ(S_OK, lineUp->LineUp(0));
    // One step of 10 paper units (5 here) from the first line.
    EXPECT_NEAR(10.0, LineY(b.get()), 1e-9);
    EXPECT_TRUE(std::isfinite(Point(b.get(), 1).GetX()));
}
