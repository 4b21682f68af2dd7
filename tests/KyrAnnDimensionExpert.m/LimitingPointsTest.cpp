// The limiting points of a partial dimension: what a set of points answers, copies and assignments.
#include <gtest/gtest.h>

#include <memory>

#include "KyrAnnLimitingPoints.h"

namespace {
// Limiting points are built from up to four optional pointers, a 2D and a 3D form for each of two
// points, and the tests read back the count, the dimension and the points themselves. A null
// pointer means that form is absent, and its getter answers E_FAIL. The object owns its points:
// changing or destroying what it was built, copied or assigned from doesn't alter it. The a and b
// constants differ in x, so a mix-up of first and second shows.
const KyrMathPoint2D a2(1.0, 2.0), b2(5.0, 2.0);
const KyrMathPoint a3(1.0, 2.0, 3.0), b3(5.0, 2.0, 3.0);

TEST(LimitingPoints, CountAndDimensionFollowThePointsHeld) {
    struct Case {
        const char* what;
        const KyrMathPoint2D* first2D;
        const KyrMathPoint* first3D;
        const KyrMathPoint2D* second2D;
        const KyrMathPoint* second3D;
        int count, dimension;
    };
    // The second point counts only through its 2D form, and the dimension is 3 only if each
    // counted point has a 3D form. So a2, a3, b2 without b3 gives 2 points in 2D, while a2, a3
    // with a lone b3 gives 1 point in 3D. With nothing held the answers are still 1 and 2, so a
    // count of 1 doesn't prove that a first point exists.
    const Case cases[] = {
        {"first 2D only", &a2, nullptr, nullptr, nullptr, 1, 2},
        {"first point in 2D and 3D", &a2, &a3, nullptr, nullptr, 1, 3},
        {"a second 3D point without its 2D point is not counted", &a2, &a3, nullptr, &b3, 1, 3},
        {"two points, both in 3D", &a2, &a3, &b2, &b3, 2, 3},
        {"two points, only the first in 3D", &a2, &a3, &b2, nullptr, 2, 2},
        {"two points, only the second in 3D", &a2, nullptr, &b2, &b3, 2, 2},
        {"two points, none in 3D", &a2, nullptr, &b2, nullptr, 2, 2},
        {"nothing", nullptr, nullptr, nullptr, nullptr, 1, 2},
    };
    for (const Case& c : cases) {
        const KyrAnnLimitingPoints points(c.first2D, c.first3D, c.second2D, c.second3D);
        EXPECT_EQ(c.count, points.GetNbOfLimitingPoints()) << c.what;
        EXPECT_EQ(c.dimension, points.GetLimitingPointsDimension()) << c.what;
    }
}

TEST(LimitingPoints, GettersAnswerCopiesOrEFailLeavingTheOutputAlone) {
    const KyrAnnLimitingPoints onlyFirst(&a2, nullptr, nullptr, nullptr);
    // The value -7 occurs in none of the points, so an output that a failed getter wrote to would
    // be noticed.
    KyrMathPoint2D point2D(-7.0, -7.0);
    KyrMathPoint point3D(-7.0, -7.0, -7.0);
    EXPECT_EQ(S_OK, onlyFirst.GetFirstLimitingPoint2D(point2D));
    EXPECT_EQ(a2, point2D);
    EXPECT_EQ(E_FAIL, onlyFirst.GetFirstLimitingPoint3D(point3D));
    EXPECT_EQ(E_FAIL, onlyFirst.GetSecondLimitingPoint3D(point3D));
    EXPECT_EQ(KyrMathPoint(-7.0, -7.0, -7.0), point3D);
    // The output still holds a2 from the successful read above, and the failed read must leave
    // that value in place.
    EXPECT_EQ(E_FAIL, onlyFirst.GetSecondLimitingPoint2D(point2D));
    EXPECT_EQ(a2, point2D);

    const KyrAnnLimitingPoints both(&a2, &a3, &b2, &b3);
    EXPECT_EQ(S_OK, both.GetSecondLimitingPoint2D(point2D));
    EXPECT_EQ(b2, point2D);
    EXPECT_EQ(S_OK, both.GetFirstLimitingPoint3D(point3D));
    EXPECT_EQ(a3, point3D);
    EXPECT_EQ(S_OK, both.GetSecondLimitingPoint3D(point3D));
    EXPECT_EQ(b3, point3D);
}

TEST(LimitingPoints, ThePointsGivenAreCopiedNotHeld) {
    KyrMathPoint2D first(1.0, 1.0);
    KyrMathPoint first3D(1.0, 1.0, 1.0);
    const KyrAnnLimitingPoints points(&first, &first3D, nullptr, nullptr);
    // Both originals change after construction; reading 9 below would mean that the caller's
    // pointers had been kept.
    first = KyrMathPoint2D(9.0, 9.0);
    first3D = KyrMathPoint(9.0, 9.0, 9.0);
    KyrMathPoint2D read;
    KyrMathPoint read3D;
    ASSERT_EQ(S_OK, points.GetFirstLimitingPoint2D(read));
    ASSERT_EQ(S_OK, points.GetFirstLimitingPoint3D(read3D));
    EXPECT_EQ(KyrMathPoint2D(1.0, 1.0), read);
    EXPECT_EQ(KyrMathPoint(1.0, 1.0, 1.0), read3D);
}

TEST(LimitingPoints, ACopyHoldsEveryPointOfItsSource) {
    // The source is on the heap so that it can be destroyed before the copy is read; a copy
    // sharing its points would then refer to freed memory.
    auto source = std::make_unique<KyrAnnLimitingPoints>(&a2, nullptr, &b2, &b3);
    const KyrAnnLimitingPoints copy(*source);
    source.reset();
    KyrMathPoint2D point2D;
    KyrMathPoint point3D;
    EXPECT_EQ(2, copy.GetNbOfLimitingPoints());
    EXPECT_EQ(S_OK, copy.GetSecondLimitingPoint2D(point2D));
    EXPECT_EQ(b2, point2D);
    EXPECT_EQ(S_OK, copy.GetSecondLimitingPoint3D(point3D));
    EXPECT_EQ(b3, point3D);
    // An absent point stays absent in the copy, even though the second point has its 3D form.
    EXPECT_EQ(E_FAIL, copy.GetFirstLimitingPoint3D(point3D));
}

TEST(LimitingPoints, AssignmentTakesOnlyThePointsTheSourceHolds) {
    // The target starts with 2 points in dimension 2, since its first point has no 3D form.
    KyrAnnLimitingPoints target(&a2, nullptr, &b2, &b3);
    const KyrMathPoint2D c2(8.0, 0.0);
    const KyrMathPoint c3(8.0, 0.0, 1.0);
    // Assignment merges: the first point becomes c2 and c3, while b2 and b3 stay because the
    // source has no second point. The target therefore still counts 2 points, and its dimension
    // rises to 3. The source is a temporary gone after this statement, so the reads below also
    // need the target to have its own copies.
    target = KyrAnnLimitingPoints(&c2, &c3, nullptr, nullptr);

    KyrMathPoint2D point2D;
    KyrMathPoint point3D;
    EXPECT_EQ(2, target.GetNbOfLimitingPoints());
    EXPECT_EQ(3, target.GetLimitingPointsDimension());
    ASSERT_EQ(S_OK, target.GetFirstLimitingPoint2D(point2D));
    EXPECT_EQ(c2, point2D);
    ASSERT_EQ(S_OK, target.GetFirstLimitingPoint3D(point3D));
    EXPECT_EQ(c3, point3D);
    ASSERT_EQ(S_OK, target.GetSecondLimitingPoint2D(point2D));
    EXPECT_EQ(b2, point2D);
    ASSERT_EQ(S_OK, target.GetSecondLimitingPoint3D(point3D));
    EXPECT_EQ(b3, point3D);

    // Assigning an object to itself must keep its points; releasing the old ones before copying
    // would lose them.
    KyrAnnLimitingPoints& self = target;
    target = self;
    EXPECT_EQ(S_OK, target.GetFirstLimitingPoint2D(point2D));
    EXPECT_EQ(c2, point2D);
}

// The dimension asks for the number of points through the virtual call, so a refinement of it decides.
TEST(LimitingPoints, TheDimensionCountsThePointsThroughTheVirtualCall) {
    // With the count forced to 1 the second point is left out, so its missing 3D form no longer
    // lowers the dimension: 3 here, against 2 for the plain object built from the same points.
    struct OnePoint : KyrAnnLimitingPoints {
        using KyrAnnLimitingPoints::KyrAnnLimitingPoints;
        int GetNbOfLimitingPoints() const override { return 1; }
    };
    const OnePoint points(&a2, &a3, &b2, nullptr);
    EXPECT_EQ(3, points.GetLimitingPointsDimension());
    const KyrAnnLimitingPoints plain(&a2, &a3, &b2, nullptr);
    EXPECT_EQ(2, plain.GetLimitingPointsDimension());
}
}  // namespace
