// The view's legacy services as the build of a dimension's points and the paste of generated dimensions use
// them: the description computed in each build mode, the generation record's transformation taken through the
// view's drafting context, and the connection of a regenerated dimension under its father.
#include "GeneratedViews.h"
#include "ViewLegacyScene.h"

namespace {
class ViewLegacyServicesOps : public ViewLegacyServices {
protected:
    // The dimension's own parts, as the build of its points hands them.
    struct Parts {
        KyrBaseUnknown_var value, line, extension, dimension;
    };
    static Parts PartsOf(const KyrIDrwDimDimension_var& dimension) {
        return {KyrBaseUnknown_var(dimension->GetValue().get()), KyrBaseUnknown_var(dimension->GetDimensionLine().get()),
                KyrBaseUnknown_var(dimension->GetExtensionLine().get()), KyrBaseUnknown_var(dimension.get())};
    }
    HRESULT Compute(int mode, const Parts& parts, KyrMfCst* source, KyrDrwDimType type, double* position,
                    KyrAnnDescription& description) {
        return services->ComputeDimensionDescription(mode, parts.value, Unknown(source), parts.line, parts.extension,
                                                     parts.dimension, type, position, description);
    }
    // A description no mode would compute: type 14, value -1, every point at (-99, -99).
    static KyrAnnDescription Untouched() {
        KyrAnnDescription description(14);
        KyrMathPoint2D points[7];
        for (auto& p : points) p = KyrMathPoint2D(-99, -99);
        description.SetPoints(points);
        description.SetValue(-1.0);
        return description;
    }
    static void ExpectUntouched(const KyrAnnDescription& description) {
        EXPECT_EQ(14, description.GetMode());
        EXPECT_EQ(-1.0, description.GetValue());
        for (int k = 1; k <= 7; ++k) EXPECT_EQ(KyrMathPoint2D(-99, -99), description.GetPoint(k)) << k;
    }
    static void ExpectNear(const KyrMathPoint2D& expected, const KyrMathPoint2D& actual, const char* what) {
        EXPECT_NEAR(0.0, expected.DistanceTo(actual), kTol)
            << what << ": (" << actual.GetX() << ", " << actual.GetY() << ")";
    }
};

// Modes 15 and 17 describe the dimension as it is: its own type (whatever type is asked), its value, its dimension
// line's three points and its extension line's three, the last twice. Mode 17 moves nothing; mode 15 moves the
// dimension line across itself to the position.
TEST_F(ViewLegacyServicesOps, TheBuildModesDescribeTheDimensionAsItIs) {
    auto constraint = Constraint3D(2, 40.0, DistanceMath(40));
    KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(0), constraint.get());
    ASSERT_TRUE(dimension);
    const Parts parts = PartsOf(dimension);
    double p[3][2] = {}, q[3][2] = {};
    dimension->GetDimensionLine()->GetPoints(p[0], p[1], p[2]);
    dimension->GetExtensionLine()->GetPoints(q[0], q[1], q[2]);
    // The 3D distance runs from (0, 0) to (40, 0), measured at 10 above.
    ExpectNear({0, 10}, KyrMathPoint2D(p[0][0], p[0][1]), "dimension line start");
    ExpectNear({40, 10}, KyrMathPoint2D(p[1][0], p[1][1]), "dimension line end");

    struct Case {
        int mode;
        double shift;  // how far the dimension line is moved up
    };
    for (const Case& c : {Case{17, 0.0}, Case{15, 15.0}}) {
        SCOPED_TRACE(c.mode);
        double position[2] = {20.0, 25.0};
        KyrAnnDescription description = Untouched();
        ClearChecks();
        EXPECT_EQ(S_OK, Compute(c.mode, parts, constraint.get(), KyrDrwDimType(4), position, description));
        EXPECT_TRUE(Checks().empty()) << ::testing::PrintToString(Checks());
        EXPECT_EQ(0, description.GetMode());
        EXPECT_NEAR(40.0, description.GetValue(), kTol);
        for (int k = 0; k < 3; ++k) {
            ExpectNear(KyrMathPoint2D(p[k][0], p[k][1] + c.shift), description.GetPoint(k + 1), "dimension line");
            ExpectNear(KyrMathPoint2D(q[k][0], q[k][1]), description.GetPoint(k + 4), "extension line");
        }
        ExpectNear(KyrMathPoint2D(q[2][0], q[2][1]), description.GetPoint(7), "seventh point");
        // The view is not broken: the position stays as given.
        EXPECT_EQ(20.0, position[0]);
        EXPECT_EQ(25.0, position[1]);
    }
    // Mode 17 needs no position; mode 15 refuses to go without one and leaves the description alone.
    KyrAnnDescription description = Untouched();
    EXPECT_EQ(S_OK, Compute(17, parts, constraint.get(), KyrDrwDimType(0), nullptr, description));
    ExpectNear({40, 10}, description.GetPoint(2), "mode 17 without position");
    description = Untouched();
    EXPECT_EQ(E_INVALIDARG, Compute(15, parts, constraint.get(), KyrDrwDimType(0), nullptr, description));
    ExpectUntouched(description);
}

// In a broken view mode 15 takes the position from where it lies unbroken to where the view shows it, and hands
// the converted position back.
TEST_F(ViewLegacyServicesOps, ModeFifteenConvertsThePositionAcrossTheBreaks) {
    auto constraint = Constraint3D(2, 40.0, DistanceMath(40));
    KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(0), constraint.get());
    ASSERT_TRUE(dimension);
    // A band from 50 to 60, the geometry beyond it drawn 8 to the left: an unbroken x of 70 is shown at 62.
    GeneratedViews::BreakOfKind(drawing.view.get(), 5).AddBand(50.0, 60.0, 8.0);
    double position[2] = {70.0, 25.0};
    KyrAnnDescription description = Untouched();
    EXPECT_EQ(S_OK, Compute(15, PartsOf(dimension), constraint.get(), KyrDrwDimType(0), position, description));
    EXPECT_NEAR(62.0, position[0], kTol);
    EXPECT_NEAR(25.0, position[1], kTol);
    ExpectNear({0, 25}, description.GetPoint(1), "dimension line start");
    ExpectNear({40, 25}, description.GetPoint(2), "dimension line end");
}

// Mode 25 describes the dimension afresh from its 3D source, as the view generates it, moved to the position.
TEST_F(ViewLegacyServicesOps, ModeTwentyFiveDescribesTheDimensionFromItsSource) {
    auto constraint = Constraint3D(2, 40.0, DistanceMath(40));
    KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(0), constraint.get());
    ASSERT_TRUE(dimension);
    SetValue(constraint.get(), 55.0);
    constraint->SetDimMath(DistanceMath(55));
    const Parts parts = PartsOf(dimension);
    KyrAnnDescription description = Untouched();
    ClearChecks();
    EXPECT_EQ(S_OK, Compute(25, parts, constraint.get(), KyrDrwDimType(0), nullptr, description));
    EXPECT_TRUE(Checks().empty()) << ::testing::PrintToString(Checks());
    EXPECT_EQ(0, description.GetMode());
    EXPECT_NEAR(55.0, description.GetValue(), kTol);
    ExpectNear({0, 10}, description.GetPoint(1), "dimension line start");
    ExpectNear({55, 10}, description.GetPoint(2), "dimension line end");
    // The dimension itself is not changed.
    double p[3][2] = {};
    dimension->GetDimensionLine()->GetPoints(p[0], p[1], p[2]);
    ExpectNear({40, 10}, KyrMathPoint2D(p[1][0], p[1][1]), "the dimension's own line");

    double position[2] = {30.0, -6.0};
    description = Untouched();
    EXPECT_EQ(S_OK, Compute(25, parts, constraint.get(), KyrDrwDimType(0), position, description));
    ExpectNear({0, -6}, description.GetPoint(1), "moved start");
    ExpectNear({55, -6}, description.GetPoint(2), "moved end");

    // Without its generation record the dimension has no description: E_FAIL, the argument left alone.
    KyrDftGenDimInfoStandIn::Made().back()->firstElement = nullptr;
    description = Untouched();
    EXPECT_EQ(E_FAIL, Compute(25, parts, constraint.get(), KyrDrwDimType(0), nullptr, description));
    ExpectUntouched(description);
}

// Any other mode does nothing: S_OK, the description and the position as they were.
TEST_F(ViewLegacyServicesOps, OtherModesDoNothing) {
    auto constraint = Constraint3D(2, 40.0, DistanceMath(40));
    KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(0), constraint.get());
    ASSERT_TRUE(dimension);
    GeneratedViews::BreakOfKind(drawing.view.get(), 5).AddBand(50.0, 60.0, 8.0);
    const Parts parts = PartsOf(dimension);
    for (int mode : {0, 1, 14, 16, 18, 24, 26, -15}) {
        SCOPED_TRACE(mode);
        double position[2] = {70.0, 25.0};
        KyrAnnDescription description = Untouched();
        EXPECT_EQ(S_OK, Compute(mode, parts, constraint.get(), KyrDrwDimType(0), position, description));
        ExpectUntouched(description);
        EXPECT_EQ(70.0, position[0]);
        EXPECT_EQ(25.0, position[1]);
    }
}
}  // namespace
