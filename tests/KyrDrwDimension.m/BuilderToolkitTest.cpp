// The element-builder base and the legacy data toolkit: the base's neutral answers, the polyline record, legacy
// data as float polylines, lines on the support plane and the names of the element types.
#include <gtest/gtest.h>

#include "Kyr2DAnnotationGPBuilderElem.h"
#include "Kyr2DAnnotationRepToolkit.h"
#include "Kyr2DRepPolyline.h"
#include "KyrGeoFactory.h"
#include "KyrPLine.h"
#include "KyrPlane.h"
#include "VelmoraTest.h"

namespace {
// The source name that a check report from the toolkit carries, compared as a whole with the
// report's third field.
const char* const kToolkit = "Velmora\\KyrDrwDimension.m\\src\\Kyr2DAnnotationRepToolkit";

// A builder that replaces nothing but CreateGPs.
class OnlyPrimitives : public Kyr2DAnnotationGPBuilderElem {
public:
    HRESULT CreateGPs(KyrRawCollPV*, Kyr2DBoundingBox**) override { return S_OK; }
};

class BuilderToolkitTest : public VelmoraTest {
protected:
    // The plane and the lines of the tests are made by the container's factory, so the tests keep
    // plain pointers to them and delete none of them.
    void SetUp() override {
        VelmoraTest::SetUp();
        container = GkxCreateRootContainer("KyrGeoFactory", 0.001);
        factory = container->GetProtectedFactory();
        plane = factory->CreatePlane(KyrMathPoint(0, 0, 0), KyrMathVector(1, 0, 0), KyrMathVector(0, 1, 0));
    }
    void TearDown() override {
        // Closing the container ends the use of the factory and the plane, and comes before the
        // base fixture is taken down.
        container->Close();
        VelmoraTest::TearDown();
    }
    KyrGeoContainer* container = nullptr;
    KyrGeoFactory* factory = nullptr;
    KyrPlane* plane = nullptr;
};

TEST_F(BuilderToolkitTest, ABuilderReplacingOnlyItsPrimitivesHasNoPolygonNoEndLineAndIsNoFrame) {
    OnlyPrimitives builder;
    KyrRawCollPV polygons;
    // Success with an empty list: a caller has to look at the size, since the status does not tell
    // whether there is a polygon.
    EXPECT_EQ(S_OK, builder.GetBlankingPolygons(&polygons, 1.0f));
    EXPECT_EQ(0, polygons.Size());
    // Both start as null, so a caller that initialises them can rely on null when the count of end
    // lines is 0.
    KyrMathPoint2Df* points = nullptr;
    KyrMathDirection2Df* directions = nullptr;
    EXPECT_EQ(0, builder.GetEndLines(&points, &directions));
    EXPECT_EQ(nullptr, points);
    EXPECT_EQ(nullptr, directions);
    EXPECT_EQ(E_FAIL, builder.IsFrameCandidate());
}

TEST_F(BuilderToolkitTest, APolylineRecordOwnsItsPointsAndReportsAnEmptyOne) {
    // The record takes over the array, so it is not deleted here. The count is in points, not
    // floats: 2 points are 4 floats, and points[3] is the y of the second.
    Kyr2DRepPolyline kept(new float[4]{0, 0, 1, 1}, 2);
    EXPECT_EQ(2, kept.count);
    EXPECT_FLOAT_EQ(1.0f, kept.points[3]);
    // Verified before the empty record is built, so that the one report counted below comes from
    // that record.
    EXPECT_TRUE(Checks().empty());
    Kyr2DRepPolyline empty(nullptr, 0);
    EXPECT_EQ(nullptr, empty.points);
    EXPECT_EQ(0, empty.count);
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("BOOL IS FALSE", Checks()[0].kind);
}

TEST_F(BuilderToolkitTest, PolylineDataBecomesFloatPointsAndCircleDataKeepsItsFiveValues) {
    const double polyline[8] = {0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5};
    // The count goes in as a number of doubles and comes back as a number of points for a
    // polyline: 8 values become 4 points. For the circle below it stays 5.
    int kind = 1, count = 8;
    float* points = Kyr2DAnnotationRepToolkit::ConvertToPolylineData(&kind, polyline, &count);
    ASSERT_NE(nullptr, points);
    EXPECT_EQ(4, count);
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(static_cast<float>(polyline[i]), points[i]);
    // The caller owns the converted array and releases it with delete[].
    delete[] points;

    const double circle[5] = {1.0, 2.0, 3.0, 0.25, 1.5};
    kind = 2;
    count = 5;
    float* arc = Kyr2DAnnotationRepToolkit::ConvertToPolylineData(&kind, circle, &count);
    ASSERT_NE(nullptr, arc);
    EXPECT_EQ(5, count);
    EXPECT_FLOAT_EQ(3.0f, arc[2]);
    EXPECT_FLOAT_EQ(1.5f, arc[4]);
    delete[] arc;
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BuilderToolkitTest, AnotherKindOrNoDataGivesNoArray) {
    // Valid data of sufficient length, so the first refusal can only come from the kind.
    const double data[8] = {};
    int kind = 3, count = 8;
    EXPECT_EQ(nullptr, Kyr2DAnnotationRepToolkit::ConvertToPolylineData(&kind, data, &count));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"", "Invalid entry to __ConvertToPolylineData", kToolkit}), Checks()[0]);
    // Without this the report of the unknown kind would be counted with that of the null data.
    ClearChecks();
    kind = 1;
    EXPECT_EQ(nullptr, Kyr2DAnnotationRepToolkit::ConvertToPolylineData(&kind, nullptr, &count));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("ON POINTER ", Checks()[0].kind);
}

TEST_F(BuilderToolkitTest, ALineOnThePlaneNeedsTwoDistinctPointsAPlaneAndAFactory) {
    // The four floats are the U and V of the start, then of the end: (1, 2) to (4, 6) on the
    // plane.
    KyrPLine* line = Kyr2DAnnotationRepToolkit::CreateLineOnPlane(1.0f, 2.0f, 4.0f, 6.0f, plane, factory);
    ASSERT_NE(nullptr, line);
    KyrSurParam start, end;
    line->GetStartPoint(start);
    line->GetEndPoint(end);
    EXPECT_DOUBLE_EQ(1.0, start.GetU());
    EXPECT_DOUBLE_EQ(2.0, start.GetV());
    EXPECT_DOUBLE_EQ(4.0, end.GetU());
    EXPECT_DOUBLE_EQ(6.0, end.GetV());
    // Each refused call differs from the accepted one in a single respect: the end equal to the
    // start, then no plane, then no factory.
    EXPECT_EQ(nullptr, Kyr2DAnnotationRepToolkit::CreateLineOnPlane(1.0f, 2.0f, 1.0f, 2.0f, plane, factory));
    EXPECT_EQ(nullptr, Kyr2DAnnotationRepToolkit::CreateLineOnPlane(1.0f, 2.0f, 4.0f, 6.0f, nullptr, factory));
    EXPECT_EQ(nullptr, Kyr2DAnnotationRepToolkit::CreateLineOnPlane(1.0f, 2.0f, 4.0f, 6.0f, plane, nullptr));
}

TEST_F(BuilderToolkitTest, ElementTypesAreNamedForTraces) {
    // Types 1 to 5 have names. 0 and 6, just outside both ends of that range, give the fallback
    // name rather than null.
    const std::pair<int, const char*> names[] = {{1, "taTXT"},  {2, "taCCV"},   {3, "taPOLY"}, {4, "taFOND"},
                                                 {5, "taCONT"}, {0, "Unknown"}, {6, "Unknown"}};
    for (const auto& [type, name] : names) EXPECT_STREQ(name, Kyr2DAnnotationRepToolkit::GetElementTypeName(type));
}
}  // namespace
