// Dimensions in broken views: which views count as broken, how a dimension's parents follow the breaks, and
// the conversion of single points and positions across the breaks.
#include <cmath>

#include "BrokenViewFixture.h"
#include "contracts/TestViewSpec.h"
#include "KyrAnnCurvesServices.h"
#include "KyrDMGeometry2D.h"
#include "KyrInternalCheck.h"

namespace {
// Source name carried by the check reports the service raises; tests compare it with the recorded
// reports to see where a refusal came from.
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwBrokenViewServices";

// Each test starts with an unbroken view, a dimension of type 0 and creation type 1. A test that
// expects a conversion must therefore break the view, and set whatever parents it relies on,
// before it calls the service.
class BrokenViewServicesTest : public BrokenViewFixture {
protected:
    // The point after its conversion (toUnbroken as given), with the status.
    KyrMathPoint2D Convert(KyrMathPoint2D point, unsigned char toUnbroken, HRESULT& status) {
        // The service works in place on a pair of doubles, so the point is copied out and back. A
        // point it leaves alone returns with its input coordinates, which is how the tests
        // recognise "not converted".
        double xy[2] = {point.GetX(), point.GetY()};
        status = KyrDrwBrokenViewServices::ConvertPointInBrokenView(view, object.get(), xy, toUnbroken);
        return KyrMathPoint2D(xy[0], xy[1]);
    }
};

// One view kind, whether the view has a defining object, and the 0 or 1 that IsViewBroken must
// answer.
struct KindCase {
    int kind;
    bool definition;
    unsigned char broken;
};

TEST_F(BrokenViewServicesTest, OnlyTheKindsFiveTwentyAndTwentyOneWithADefiningObjectAreBroken) {
    // Both conditions are needed: kinds 1, 7 and 9 have a defining object and still answer 0, and
    // so do kinds 5 and 20 without one. The rows without a defining object must stay last, because
    // they attach the double and the loop never detaches it.
    const KindCase cases[] = {{5, true, 1}, {20, true, 1}, {21, true, 1}, {1, true, 0},
                              {7, true, 0}, {9, true, 0},  {5, false, 0}, {20, false, 0}};
    for (const KindCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.definition ? "" : ", no defining object"));
        if (c.definition) {
            GeneratedViews::BreakOfKind(view, c.kind);
        } else {
            // A broken kind without defining object no view answers: the double stands in (last rows only).
            TestViewSpec::Attach();
            TestViewSpec::Break(view, c.kind);
            TestViewSpec::Of(view).definition = nullptr;
        }
        EXPECT_EQ(c.broken, KyrDrwBrokenViewServices::IsViewBroken(KyrIAnnViewSpec_var(view)));
    }
    // Asserted before the null call, so that the single pointer check counted below can only come
    // from the null view specification.
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(0, KyrDrwBrokenViewServices::IsViewBroken(KyrIAnnViewSpec_var()));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ(KYR_CHECK_ON_POINTER, Checks()[0].kind);
    EXPECT_EQ(kSource, Checks()[0].source);
}

// When converted is false the point must come back unchanged, still with S_OK: a direction that
// does not apply is no error.
struct ConversionCase {
    const char* what;
    int type;
    unsigned char toUnbroken;
    bool converted;
};

// Radius and diameter points are converted only towards the broken layout, the others only back.
TEST_F(BrokenViewServicesTest, RadiusAndDiameterPointsConvertOnlyTowardsTheBrokenLayout) {
    // The far side is drawn 8 back, so the band from 0 to 10 takes up only 0 to 2 in the broken
    // layout.
    BreakView(0.0, 10.0, 8.0);
    // Two draw items follow the breaks, which leaves the dimension type and the direction as the
    // only things that decide here.
    SetParents({DrawItem(), DrawItem()});
    const ConversionCase cases[] = {
        {"distance to unbroken", 0, 1, true},
        {"distance to broken", 0, 0, false},
        {"angle to unbroken", 4, 1, true},
        {"radius to unbroken", 5, 1, false},
        {"radius to broken", 5, 0, true},
        {"diameter to unbroken", 9, 1, false},
        {"diameter to broken", 9, 0, true},
        {"fillet radius to broken", 23, 0, true},
        {"fillet radius to unbroken", 23, 1, false},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetDimType(c.type);
        // Beyond the band: 20 unbroken is drawn at 12.
        const KyrMathPoint2D point = c.toUnbroken ? KyrMathPoint2D(12.0, 3.0) : KyrMathPoint2D(20.0, 3.0);
        HRESULT status = E_FAIL;
        const KyrMathPoint2D result = Convert(point, c.toUnbroken, status);
        EXPECT_EQ(S_OK, status);
        // Towards the unbroken layout 12 + 8 = 20, towards the broken one 20 - 8 = 12; y is
        // untouched because the bands are vertical.
        const KyrMathPoint2D expected = !c.converted   ? point
                                        : c.toUnbroken ? KyrMathPoint2D(20.0, 3.0)
                                                       : KyrMathPoint2D(12.0, 3.0);
        EXPECT_EQ(expected, result);
    }
}

struct ParentsCase {
    const char* what;
    int creationType;
    std::vector<KyrBaseUnknown_var> parents;
    bool converted;
};

// A point is converted only when the first or second parent follows the breaks (mode 2).
TEST_F(BrokenViewServicesTest, APointIsConvertedOnlyWhenAParentFollowsTheBreaks) {
    BreakView(0.0, 10.0, 8.0);
    // A connector of kind 1 does not convert the point by itself, but it does beside a legacy
    // element that is also a direction. That same direction beside a plain legacy curve does not,
    // so neither parent can be judged alone.
    const ParentsCase cases[] = {
        {"two draw items", 1, {DrawItem(), DrawItem()}, true},
        {"a legacy curve and a draw item", 1, {LegacyCurve(), DrawItem()}, true},
        {"two legacy curves", 1, {LegacyCurve(), LegacyCurve()}, false},
        {"a third parent alone follows", 1, {LegacyCurve(), LegacyCurve(), DrawItem()}, false},
        {"technological links of kind 2", 1, {TechnoLinkConnector(2), TechnoLinkConnector(2)}, false},
        {"technological links of kind 1 follow through their link", 1, {TechnoLinkConnector(1)}, false},
        {"no parents", 1, {}, false},
        {"a legacy direction beside a linked parent follows", 1, {LegacyCurve(true), TechnoLinkConnector(1)}, true},
        {"a legacy direction beside parents that do not follow", 1, {LegacyCurve(true), LegacyCurve()}, false},
        {"creation type 0 follows whatever the parents", 0, {LegacyCurve(), LegacyCurve()}, true},
        {"creation type 6 likewise", 6, {}, true},
        {"creation type 5 never follows", 5, {DrawItem(), DrawItem()}, false},
        {"creation type 7 never follows", 7, {DrawItem(), DrawItem()}, false},
    };
    for (const ParentsCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one model and one constraint, so creation type and parents are both
        // written anew for each row.
        model->SetCreationType(c.creationType);
        SetParents(c.parents);
        HRESULT status = E_FAIL;
        // The dimension type is still 0, which accepts the direction to unbroken, so a result of
        // 12 instead of 20 is due to the parents or the creation type.
        EXPECT_EQ(c.converted ? KyrMathPoint2D(20.0, 3.0) : KyrMathPoint2D(12.0, 3.0),
                  Convert(KyrMathPoint2D(12.0, 3.0), 1, status));
        EXPECT_EQ(S_OK, status);
    }
}

// A point inside a break is answered with its projection on a break line and a non-zero status: it is not
// converted and must stay where it is.
TEST_F(BrokenViewServicesTest, APointTheViewDoesNotConvertStaysWhereItIs) {
    BreakView(0.0, 10.0, 8.0);
    SetParents({DrawItem(), DrawItem()});
    KyrMathPoint2D projected;
    // S_FALSE is a success code, so a SUCCEEDED test would take the projected point as a
    // conversion. The assertion proves that the view really gives this answer for the point: drawn
    // x = 1 lies within 0 to 2.
    ASSERT_EQ(S_FALSE, KyrIAnnViewSpec_var(view)->UnbreakPoint(KyrMathPoint2D(1.0, 1.0), projected));
    HRESULT status = E_FAIL;
    EXPECT_EQ(KyrMathPoint2D(1.0, 1.0), Convert(KyrMathPoint2D(1.0, 1.0), 1, status));
    EXPECT_EQ(S_OK, status);
    // Only radius and diameter types convert towards the broken layout. With type 0 the point
    // would stay put for that reason and the view's S_FALSE would go untested.
    SetDimType(9);
    ASSERT_EQ(S_FALSE, KyrIAnnViewSpec_var(view)->BreakPoint(KyrMathPoint2D(2.0, 1.0), projected));
    EXPECT_EQ(KyrMathPoint2D(2.0, 1.0), Convert(KyrMathPoint2D(2.0, 1.0), 0, status));
}

TEST_F(BrokenViewServicesTest, AnUnbrokenViewANullPointAndANullDimensionConvertNothing) {
    // With parents that follow the breaks, the unbroken view is the only reason left for the first
    // point to stay.
    SetParents({DrawItem(), DrawItem()});
    HRESULT status = E_FAIL;
    EXPECT_EQ(KyrMathPoint2D(12.0, 3.0), Convert(KyrMathPoint2D(12.0, 3.0), 1, status));
    EXPECT_EQ(S_OK, status);
    BreakView(0.0, 10.0, 8.0);
    // A null point counts as nothing to do and gives S_OK without a report, whereas a null
    // dimension is an error with one report and leaves the coordinates as they were.
    EXPECT_EQ(S_OK, KyrDrwBrokenViewServices::ConvertPointInBrokenView(view, object.get(), nullptr, 1));
    EXPECT_TRUE(Checks().empty());
    double xy[2] = {12.0, 3.0};
    EXPECT_EQ(E_UNEXPECTED, KyrDrwBrokenViewServices::ConvertPointInBrokenView(view, nullptr, xy, 1));
    EXPECT_EQ(12.0, xy[0]);
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ(kSource, Checks()[0].source);
}

// The position moves by the opposite of its conversion offset: (10, 0) converting to (4, 0) gives (16, 0).
TEST_F(BrokenViewServicesTest, APositionMovesByTheOppositeOfItsConversionOffset) {
    // Points beyond the band [-5, -2] are drawn 6 farther on: (10, 0) shown is (4, 0) unbroken.
    BreakView(-5.0, -2.0, -6.0);
    SetParents({DrawItem(), DrawItem()});
    // The conversion gives 10 - 6 = 4, an offset of -6; the position moves by +6 and ends at 16,
    // not at 4.
    double position[2] = {10.0, 0.0};
    EXPECT_EQ(S_OK, KyrDrwBrokenViewServices::AdjustDimPosInBrokenView(view, object.get(), position));
    EXPECT_DOUBLE_EQ(16.0, position[0]);
    EXPECT_DOUBLE_EQ(0.0, position[1]);
    // A position the view does not move stays.
    double before[2] = {-10.0, 1.0};
    EXPECT_EQ(S_OK, KyrDrwBrokenViewServices::AdjustDimPosInBrokenView(view, object.get(), before));
    EXPECT_EQ(-10.0, before[0]);
    EXPECT_EQ(1.0, before[1]);
}

TEST_F(BrokenViewServicesTest, AFailedConversionKeepsThePositionAndANullOneIsRefused) {
    BreakView(-5.0, -2.0, -6.0);
    double position[2] = {10.0, 0.0};
    EXPECT_EQ(E_UNEXPECTED, KyrDrwBrokenViewServices::AdjustDimPosInBrokenView(view, nullptr, position));
    EXPECT_EQ(10.0, position[0]);
    // The first report comes with the null dimension, as in a direct point conversion; the second
    // is the position adjustment's own, raised on the failed result.
    ASSERT_EQ(2u, Checks().size());
    EXPECT_EQ(KYR_CHECK_BOOL_IS_FALSE, Checks()[1].kind);
    ClearChecks();
    EXPECT_EQ(E_INVALIDARG, KyrDrwBrokenViewServices::AdjustDimPosInBrokenView(view, object.get(), nullptr));
    EXPECT_EQ(1u, Checks().size());
}
// The vector is compared only when translated is true; for other rows it stays empty.
struct CurveCase {
    const char* what;
    KyrMathPoint2D start, end;
    bool translated;
    KyrMathVector2D by;
};

// A curve is moved by the forward offset of its start point, when the view converts that point.
TEST_F(BrokenViewServicesTest, ACurveMovesByTheOffsetOfItsStartPoint) {
    BreakView(0.0, 10.0, 8.0);
    // Only the start point decides. The last line ends beyond the band but starts at 5, inside it,
    // so it is not moved at all. The line before the band is still translated, by a zero vector,
    // because the view does convert its start.
    const CurveCase cases[] = {
        {"a line beyond the band", {20.0, 0.0}, {30.0, 5.0}, true, {-8.0, 0.0}},
        {"a line before the band", {-20.0, 0.0}, {-10.0, 5.0}, true, {0.0, 0.0}},
        {"a line starting inside the band", {5.0, 0.0}, {30.0, 0.0}, false, {}},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto line = KyrAdopt(new KyrDMLine2D(c.start, c.end));
        // The record of translations grows from row to row, so each row compares with the count
        // taken just before its own call.
        const size_t before = KyrAnnCurvesServices::Translations().size();
        EXPECT_EQ(S_OK, KyrDrwBrokenViewServices::TranslateCurveInBrokenView(view, line.get()));
        const auto& translations = KyrAnnCurvesServices::Translations();
        ASSERT_EQ(before + (c.translated ? 1 : 0), translations.size());
        if (!c.translated) continue;
        EXPECT_EQ(line->GetImpl(), translations.back().curve);
        EXPECT_EQ(c.by, translations.back().vector);
    }
}

TEST_F(BrokenViewServicesTest, ACurveIsNotMovedInAnUnbrokenViewNorWithoutViewOrCurve) {
    auto line = KyrAdopt(new KyrDMLine2D({20.0, 0.0}, {30.0, 0.0}));
    EXPECT_EQ(S_OK, KyrDrwBrokenViewServices::TranslateCurveInBrokenView(view, line.get()));
    BreakView(0.0, 10.0, 8.0);
    EXPECT_EQ(E_FAIL, KyrDrwBrokenViewServices::TranslateCurveInBrokenView(view, nullptr));
    // The dimension's feature is passed where a view is expected: an object that is not null but
    // is no view fails just as a missing curve does.
    EXPECT_EQ(E_FAIL, KyrDrwBrokenViewServices::TranslateCurveInBrokenView(dimension.feature.get(), line.get()));
    EXPECT_TRUE(KyrAnnCurvesServices::Translations().empty());
}
}  // namespace
