// Sketch points and lines that are features: one object answering both the feature's and the geometry's interfaces.
#include <gtest/gtest.h>

#include "IDMCurve2D.h"
#include "IDMLine2D.h"
#include "IDMPoint2D.h"
#include "KyrI2DWFGeometry.h"
#include "KyrISpecObject.h"
#include "KyrSketchFeature2D.h"
#include "VelmoraTest.h"

namespace {
class SketchFeature2DTest : public VelmoraTest {};

TEST_F(SketchFeature2DTest, APointFeatureIsAFeatureAndAPointOfItsLateType) {
    struct Row {
        const char* lateType;
        const char* expected;
    } rows[] = {{nullptr, "2DPoint"}, {"DrawnPoint", "DrawnPoint"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        auto point = KyrAdopt(row.lateType ? new KyrSketchPointFeature({3, -4}, "P", row.lateType)
                                           : new KyrSketchPointFeature({3, -4}, "P"));
        // The feature interface is the starting point, and the geometry is then asked from it, as
        // a caller holding only a feature would do.
        KyrISpecObject_var feature(static_cast<KyrISpecObject*>(point.get()));
        IDMPoint2D_var geometry(feature.get());
        ASSERT_TRUE(geometry);
        // Both interfaces must lead to one implementation object, not to a feature that merely
        // refers to a separate point.
        EXPECT_EQ(feature->GetImpl(), geometry->GetImpl());
        EXPECT_TRUE(KyrISpecObject_var(geometry.get()));
        EXPECT_TRUE(KyrI2DWFGeometry_var(feature.get()));
        EXPECT_STREQ(row.expected, point->GetLateType());
        KyrMathPoint2D at;
        ASSERT_EQ(S_OK, geometry->GetCoordinates(at));
        EXPECT_EQ(KyrMathPoint2D(3, -4), at);
    }
}

TEST_F(SketchFeature2DTest, ALineFeatureIsAFeatureAndASegment) {
    auto line = KyrAdopt(new KyrSketchLineFeature({1, 1}, {4, 5}));
    KyrISpecObject_var feature(static_cast<KyrISpecObject*>(line.get()));
    IDMLine2D_var segment(feature.get());
    ASSERT_TRUE(segment);
    EXPECT_EQ(feature->GetImpl(), segment->GetImpl());
    EXPECT_STREQ("2DLine", line->GetLateType());
    KyrMathPoint2D end;
    // The parameter is a length from the start. From (1, 1) to (4, 5) the steps are 3 and 4, so
    // the segment is 5 long and 5.0 lands on its end.
    ASSERT_EQ(S_OK, IDMCurve2D_var(feature.get())->EvalPoint(5.0, end));
    EXPECT_NEAR(4.0, end.GetX(), 1e-12);
    EXPECT_NEAR(5.0, end.GetY(), 1e-12);
}
}  // namespace
