// The element-builder base and the legacy data toolkit: the base's neutral answers, the polyline record, legacy
// data as float polylines, lines on the support plane and the names of the element types.
#include <gtest/gtest.h>

#include "Kyr2DAnnotationGPBuilderElem.h"
#include "Kyr2DAnnotationRepToolkit.h"
#include "Kyr2DRepPolyline.h"
#include "KyrGeoFactory.h"
#include "KyrLgcDrawing.h"
#include "KyrPLine.h"
#include "KyrPlane.h"
#include "SupportPlaneFixture.h"
#include "VelmoraTest.h"

namespace {
const char* const kToolkit = "Velmora\\KyrDrwDimension.m\\src\\Kyr2DAnnotationRepToolkit";

// A builder that replaces nothing but CreateGPs.
class OnlyPrimitives : public Kyr2DAnnotationGPBuilderElem {
public:
    HRESULT CreateGPs(KyrRawCollPV*, Kyr2DBoundingBox**) override { return S_OK; }
};

// The legacy data converted (its count updated), as floats; empty when no array is answered.
std::vector<float> Convert(int kind, const std::vector<double>& data, int& count) {
    float* values = Kyr2DAnnotationRepToolkit::ConvertToPolylineData(&kind, data.data(), &count);
    if (!values) return {};
    std::vector<float> out(values, values + (kind == 2 ? count : 2 * count));
    delete[] values;
    return out;
}

class BuilderToolkitTest : public SupportPlaneTest {
protected:
};

TEST_F(BuilderToolkitTest, ABuilderReplacingOnlyItsPrimitivesHasNoPolygonNoEndLineAndIsNoFrame) {
    OnlyPrimitives builder;
    KyrRawCollPV polygons;
    EXPECT_EQ(S_OK, builder.GetBlankingPolygons(&polygons, 1.0f));
    EXPECT_EQ(0, polygons.Size());
    KyrMathPoint2Df* points = nullptr;
    KyrMathDirection2Df* directions = nullptr;
    EXPECT_EQ(0, builder.GetEndLines(&points, &directions));
    EXPECT_EQ(nullptr, points);
    EXPECT_EQ(nullptr, directions);
    EXPECT_EQ(E_FAIL, builder.IsFrameCandidate());
}

TEST_F(BuilderToolkitTest, APolylineRecordOwnsItsPointsAndReportsAnEmptyOne) {
    Kyr2DRepPolyline kept(new float[4]{0, 0, 1, 1}, 2);
    EXPECT_EQ(2, kept.count);
    EXPECT_FLOAT_EQ(1.0f, kept.points[3]);
    EXPECT_TRUE(Checks().empty());
    Kyr2DRepPolyline empty(nullptr, 0);
    EXPECT_EQ(nullptr, empty.points);
    EXPECT_EQ(0, empty.count);
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("BOOL IS FALSE", Checks()[0].kind);
}

TEST_F(BuilderToolkitTest, PolylineDataBecomesFloatPointsAndCircleDataKeepsItsFiveValues) {
    const std::vector<double> polyline = {0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5};
    int count = 8;
    std::vector<float> points = Convert(1, polyline, count);
    EXPECT_EQ(4, count);
    EXPECT_EQ(std::vector<float>(polyline.begin(), polyline.end()), points);
    count = 5;
    EXPECT_EQ((std::vector<float>{1.0f, 2.0f, 3.0f, 0.25f, 1.5f}), Convert(2, {1.0, 2.0, 3.0, 0.25, 1.5}, count));
    EXPECT_EQ(5, count);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BuilderToolkitTest, ACurveIsDiscretisedIntoItsPoints) {
    // Three leading values, then the points (0, 0) and (1, 0): ten steps between them, and the last point.
    int count = 7;
    std::vector<float> points = Convert(4, {0, 0, 0, 0, 0, 1, 0}, count);
    ASSERT_EQ(11, count);
    ASSERT_EQ(22u, points.size());
    for (int i = 0; i <= 10; ++i) {
        EXPECT_NEAR(0.1 * i, points[2 * i], 1e-6) << i;
        EXPECT_FLOAT_EQ(0.0f, points[2 * i + 1]);
    }
    // A curve without points gives none.
    count = 3;
    EXPECT_TRUE(Convert(4, {0, 0, 0}, count).empty());
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"BOOL IS FALSE", "", kToolkit}), Checks()[0]);
}

TEST_F(BuilderToolkitTest, LegacyDataIsBroughtIntoViewCoordinates) {
    KyrLgcDrawing drawing;
    drawing.hasViewAxis = true;
    const float axis[6] = {0, -1, 1, 0, 10, 20};  // a quarter turn about (10, 20)
    std::copy(axis, axis + 6, drawing.viewAxis);
    KyrLgcDrawState::Get().Draw(drawing);
    int count = 4;
    EXPECT_EQ((std::vector<float>{10, 21, 10, 22}), Convert(1, {1, 0, 2, 0}, count));
    count = 5;
    std::vector<float> arc = Convert(2, {1, 0, 2, 0, 1}, count);
    ASSERT_EQ(5u, arc.size());
    EXPECT_FLOAT_EQ(10.0f, arc[0]);
    EXPECT_FLOAT_EQ(21.0f, arc[1]);
    EXPECT_FLOAT_EQ(2.0f, arc[2]);
    EXPECT_NEAR(1.5707964f, arc[3], 1e-6f);
    EXPECT_NEAR(2.5707964f, arc[4], 1e-6f);
}

TEST_F(BuilderToolkitTest, AnotherKindOrNoDataGivesNoArray) {
    const double data[8] = {};
    int kind = 3, count = 8;
    EXPECT_EQ(nullptr, Kyr2DAnnotationRepToolkit::ConvertToPolylineData(&kind, data, &count));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"", "Invalid entry to __ConvertToPolylineData", kToolkit}), Checks()[0]);
    ClearChecks();
    kind = 1;
    EXPECT_EQ(nullptr, Kyr2DAnnotationRepToolkit::ConvertToPolylineData(&kind, nullptr, &count));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("ON POINTER ", Checks()[0].kind);
}

TEST_F(BuilderToolkitTest, ALineOnThePlaneNeedsTwoDistinctPointsAPlaneAndAFactory) {
    KyrPLine* line = Kyr2DAnnotationRepToolkit::CreateLineOnPlane(1.0f, 2.0f, 4.0f, 6.0f, plane, factory);
    ASSERT_NE(nullptr, line);
    KyrSurParam start, end;
    line->GetStartPoint(start);
    line->GetEndPoint(end);
    EXPECT_DOUBLE_EQ(1.0, start.GetU());
    EXPECT_DOUBLE_EQ(2.0, start.GetV());
    EXPECT_DOUBLE_EQ(4.0, end.GetU());
    EXPECT_DOUBLE_EQ(6.0, end.GetV());
    EXPECT_EQ(nullptr, Kyr2DAnnotationRepToolkit::CreateLineOnPlane(1.0f, 2.0f, 1.0f, 2.0f, plane, factory));
    EXPECT_EQ(nullptr, Kyr2DAnnotationRepToolkit::CreateLineOnPlane(1.0f, 2.0f, 4.0f, 6.0f, nullptr, factory));
    EXPECT_EQ(nullptr, Kyr2DAnnotationRepToolkit::CreateLineOnPlane(1.0f, 2.0f, 4.0f, 6.0f, plane, nullptr));
}

TEST_F(BuilderToolkitTest, ElementTypesAreNamedForTraces) {
    const std::pair<int, const char*> names[] = {{1, "taTXT"},  {2, "taCCV"},   {3, "taPOLY"}, {4, "taFOND"},
                                                 {5, "taCONT"}, {0, "Unknown"}, {6, "Unknown"}};
    for (const auto& [type, name] : names) EXPECT_STREQ(name, Kyr2DAnnotationRepToolkit::GetElementTypeName(type));
}
}  // namespace
