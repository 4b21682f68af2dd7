// The kind of curve under a radius or diameter dimension, and whether the dimension may swap between radius and
// diameter.
#include <gtest/gtest.h>

#include "KyrAnnAnnotable.h"
#include "KyrDrwDimServices.h"
#include "KyrInternalCheck.h"
#include "HandledDimensionTest.h"

namespace {
// Tests two linked questions about a radius or diameter dimension: which kind of curve its first
// parent is, and whether it may swap between the two. ParentOfKind gives the dimension a curve
// scripted to a kind, directly or behind a connector, and the services are then asked through
// asDimension. The answers depend on the constraint type set in SetUp and, for the swap, also on
// the dimension and creation types written into the instance.
class DimRadiusSwap : public HandledDimensionTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(HandledDimensionTest::SetUp());
        // Type 13 is the starting point because GetRadiusDimType refuses a constraint of type 2
        // before it looks at the parent.
        Constraint().SetType(13);
    }
    // A curve of that 2D kind (and of that kind in 3D) as the first parent, itself or through a connector
    // pointing at it.
    void ParentOfKind(int kind, bool throughConnector = false) {
        // A new curve is made on each call, so a kind scripted for an earlier case cannot carry
        // over into the next.
        KyrISpecObject_var curve = drawing.MakeFeature("2DCurve", nullptr, false);
        KyrAnnAnnotable::ScriptGeometry(curve.get(), KyrAnn2DGeometry(kind, {}),
                                        KyrAnn3DGeometry(kind, {KyrMathPoint(), KyrMathPoint(1.0, 0.0, 0.0)}));
        SetParents({throughConnector ? ConnectorTo(curve.get()) : KyrBaseUnknown_var(curve.get())});
    }
};

TEST_F(DimRadiusSwap, TheKindOfTheFirstParentIsAnsweredForCurvesOnly) {
    struct Case {
        const char* what;
        int kind;
        bool throughConnector;
        HRESULT status;
    };
    const Case cases[] = {
        {"a circle", 3, false, S_OK},
        {"an ellipse", 4, false, S_OK},
        {"a curve", 5, false, S_OK},
        {"a line", 2, false, E_FAIL},
        {"a point", 1, false, E_FAIL},
        {"a circle through a connector", 3, true, S_OK},
        {"a line through a connector", 2, true, E_FAIL},
    };
    for (const Case& c : cases) {
        ParentOfKind(c.kind, c.throughConnector);
        // The value -1 matches no case, so the comparison below proves that the kind was written.
        // It is written on failure too: a line gives E_FAIL and still reports 2.
        KyrAnn2DType kind = KyrAnn2DType(-1);
        EXPECT_EQ(c.status, KyrDrwDimServices::GetRadiusDimType(asDimension, kind)) << c.what;
        EXPECT_EQ(c.kind, kind) << c.what;
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimRadiusSwap, WithoutAKindTheGivenOneStaysAndTheConstraintMustBeARadius) {
    // The status is judged on whatever kind stands in the variable at the end. With no kind from a
    // parent, the 4 given here stays and is accepted, while the 0 given further down is refused
    // with E_FAIL.
    KyrAnn2DType kind = KyrAnn2DType(4);
    SetParents({});
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetRadiusDimType(asDimension, kind)) << "no first parent";
    EXPECT_EQ(4, kind);

    KyrISpecObject_var unscripted = drawing.MakeFeature("2DCurve", nullptr, false);
    SetParents({KyrBaseUnknown_var(unscripted.get())});
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetRadiusDimType(asDimension, kind)) << "a parent that gives no kind";
    EXPECT_EQ(4, kind);
    kind = KyrAnn2DType(0);
    EXPECT_EQ(E_FAIL, KyrDrwDimServices::GetRadiusDimType(asDimension, kind));

    ParentOfKind(3);
    Constraint().SetType(2);
    // The parent is a circle, so a kind still at 0 after the call shows that the constraint is
    // tested before the output is touched.
    kind = KyrAnn2DType(0);
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimServices::GetRadiusDimType(asDimension, kind));
    EXPECT_EQ(0, kind);
    ASSERT_NO_FATAL_FAILURE(HoldWithoutHandler());
    EXPECT_EQ(E_INVALIDARG, KyrDrwDimServices::GetRadiusDimType(asDimension, kind));
    EXPECT_EQ(E_INVALIDARG, KyrDrwDimServices::GetRadiusDimType(nullptr, kind));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimRadiusSwap, ASwapNeedsARadiusOrDiameterTypeAndACurveThatIsNoEllipse) {
    struct Case {
        const char* what;
        int type, creationType, kind;
        HRESULT status;
    };
    // For type 5 the curve decides: kind 3 passes, kinds 4 and 5 do not, and creation type 6 does
    // no harm. For type 9 the creation type decides: 0 and 6 are refused, while 1 passes even on
    // kind 4. Type 25 is refused with creation type 0 and passes with 3, whereas type 24 passes
    // with 0. Types 0 and 13 are refused on a circle.
    const Case cases[] = {
        {"a radius on a circle", 5, 1, 3, S_OK},
        {"a radius on an ellipse", 5, 1, 4, E_FAIL},
        {"a radius on a curve of kind 5", 5, 1, 5, E_FAIL},
        {"a radius created on a technological feature", 5, 6, 3, S_OK},
        {"a diameter created on a technological feature", 9, 6, 3, E_FAIL},
        {"a diameter created as such", 9, 0, 3, E_FAIL},
        {"a diameter of another creation", 9, 1, 4, S_OK},
        {"a cylinder diameter", 25, 0, 3, E_FAIL},
        {"a cylinder radius", 24, 0, 3, S_OK},
        {"a distance", 0, 1, 3, E_FAIL},
        {"a type beyond the radius kinds", 13, 1, 3, E_FAIL},
        {"a torus diameter of another creation", 25, 3, 3, S_OK},
    };
    for (const Case& c : cases) {
        Set(DimensionInstanceBlock.DimType(), c.type);
        Set(DimensionInstanceBlock.CreationType(), c.creationType);
        ParentOfKind(c.kind);
        EXPECT_EQ(c.status, KyrDrwDimServices::IsSwapRadDiamPossible(asDimension)) << c.what;
    }
    EXPECT_TRUE(Checks().empty());
    // Unlike GetRadiusDimType, which refuses a null dimension with E_INVALIDARG and no report,
    // this service leaves a check report, so the call comes after the test for none.
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimServices::IsSwapRadDiamPossible(nullptr));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ(KYR_CHECK_ON_POINTER, Checks()[0].kind);
}
}  // namespace
