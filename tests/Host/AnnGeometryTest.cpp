// Annotation geometry of the stand-in: distances in 3D.
#include <gtest/gtest.h>

#include "KyrAnn3DGeometry.h"

namespace {
TEST(Ann3DGeometry, DistancesToEachKind) {
    const KyrMathPoint point(3.0, 4.0, 0.0);
    EXPECT_DOUBLE_EQ(5.0, KyrAnn3DGeometry(1, {KyrMathPoint()}).DistanceToPoint(point));
    EXPECT_DOUBLE_EQ(4.0, KyrAnn3DGeometry(2, {KyrMathPoint(), KyrMathPoint(10, 0, 0)}).DistanceToPoint(point));
    EXPECT_DOUBLE_EQ(5.0, KyrAnn3DGeometry(2, {KyrMathPoint(-5, 0, 0), KyrMathPoint(0, 0, 0)}).DistanceToPoint(point));
    EXPECT_DOUBLE_EQ(3.0, KyrAnn3DGeometry(3, {KyrMathPoint(), KyrMathPoint(2, 0, 0)}).DistanceToPoint(point));
    EXPECT_DOUBLE_EQ(-1.0, KyrAnn3DGeometry(2, {KyrMathPoint()}).DistanceToPoint(point));
    EXPECT_DOUBLE_EQ(-1.0, KyrAnn3DGeometry().DistanceToPoint(point));
}
}  // namespace
