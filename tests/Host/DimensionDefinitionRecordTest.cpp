// The host's dimension definition record: what a test gives it reads back, and each getter can be made to fail.
#include <gtest/gtest.h>

#include "KyrDMGeometry2D.h"
#include "KyrDimensionDefinition.h"
#include "VelmoraTest.h"

namespace {
class DimensionDefinitionRecord : public VelmoraTest {};

TEST_F(DimensionDefinitionRecord, WhatIsGivenReadsBackUntilItsGetterFails) {
    auto line = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0, 0}, {1, 0}))));
    KyrDimensionDefinition definition(4);
    definition.AddDimElement(line.get(), {0.5, 0.0}, 2);
    definition.SetAssociativityMode(0);
    definition.SetCumulateMode(1);
    definition.SetLocationPoint(3.0, 4.0);
    definition.SetSupportPlane(KyrMathPlane(KyrMathPoint(0, 0, 2), KyrMathVector(1, 0, 0), KyrMathVector(0, 1, 0)));
    ASSERT_EQ(S_OK, definition.SetDimLineOrientation(KyrDrwDimMeasuringMode(4), KyrDrwDimRepresentationMode(4),
                                                     line.get(), 15.0));

    KyrBaseUnknown_var element;
    KyrMathPoint2D point;
    int info = 0, mode = -1, cumulate = -1;
    KyrDrwDimType type{};
    KyrDrwDimMeasuringMode measuring{};
    KyrDrwDimRepresentationMode representation{};
    KyrBaseUnknown_var along;
    double angle = 0.0, location[2] = {0.0, 0.0};
    KyrMathPlane plane;
    ASSERT_EQ(S_OK, definition.GetDimElement(0, element, point, info));
    EXPECT_EQ(line->GetImpl(), element->GetImpl());
    EXPECT_EQ(0.5, point.GetX());
    EXPECT_EQ(2, info);
    EXPECT_EQ(E_FAIL, definition.GetDimElement(1, element, point, info));
    EXPECT_EQ(E_FAIL, definition.GetDimElement(-1, element, point, info));
    ASSERT_EQ(S_OK, definition.GetAssociativityMode(mode));
    EXPECT_EQ(0, mode);
    ASSERT_EQ(S_OK, definition.GetDimensionType(type));
    EXPECT_EQ(4, type);
    ASSERT_EQ(S_OK, definition.GetDimLineOrientation(measuring, representation, along, angle));
    EXPECT_EQ(4, measuring);
    EXPECT_EQ(4, representation);
    EXPECT_EQ(line->GetImpl(), along->GetImpl());
    EXPECT_EQ(15.0, angle);
    ASSERT_EQ(S_OK, definition.GetLocationPoint(location));
    EXPECT_EQ(3.0, location[0]);
    EXPECT_EQ(4.0, location[1]);
    ASSERT_EQ(S_OK, definition.GetSupportPlane(plane));
    EXPECT_EQ(2.0, plane.GetOrigin().GetZ());
    ASSERT_EQ(S_OK, definition.GetCumulateMode(cumulate));
    EXPECT_EQ(1, cumulate);
    EXPECT_EQ(1, definition.GetAssocOnApprox());
    EXPECT_EQ(0, definition.GetDimNullActivation());

    // A refused pair of modes keeps the last accepted one.
    KyrDimensionDefinition::SetAccepted(4, 2, 2, false);
    EXPECT_EQ(E_FAIL, definition.SetDimLineOrientation(KyrDrwDimMeasuringMode(2), KyrDrwDimRepresentationMode(2),
                                                       nullptr, 0.0));
    ASSERT_EQ(S_OK, definition.GetDimLineOrientation(measuring, representation, along, angle));
    EXPECT_EQ(4, measuring);

    // Each getter made to fail answers E_FAIL with its outputs untouched, then reads again.
    definition.SetFailing(KyrDimensionDefinition::DimElement, true);
    definition.SetFailing(KyrDimensionDefinition::AssociativityMode, true);
    definition.SetFailing(KyrDimensionDefinition::DimensionType, true);
    definition.SetFailing(KyrDimensionDefinition::DimLineOrientation, true);
    definition.SetFailing(KyrDimensionDefinition::SupportPlane, true);
    definition.SetFailing(KyrDimensionDefinition::LocationPoint, true);
    definition.SetFailing(KyrDimensionDefinition::CumulateMode, true);
    info = 9;
    mode = 9;
    cumulate = 9;
    type = KyrDrwDimType(9);
    location[0] = 9.0;
    EXPECT_EQ(E_FAIL, definition.GetDimElement(0, element, point, info));
    EXPECT_EQ(9, info);
    EXPECT_EQ(E_FAIL, definition.GetAssociativityMode(mode));
    EXPECT_EQ(9, mode);
    EXPECT_EQ(E_FAIL, definition.GetDimensionType(type));
    EXPECT_EQ(9, type);
    EXPECT_EQ(E_FAIL, definition.GetDimLineOrientation(measuring, representation, along, angle));
    EXPECT_EQ(E_FAIL, definition.GetSupportPlane(plane));
    EXPECT_EQ(E_FAIL, definition.GetLocationPoint(location));
    EXPECT_EQ(9.0, location[0]);
    EXPECT_EQ(E_FAIL, definition.GetCumulateMode(cumulate));
    EXPECT_EQ(9, cumulate);
    definition.SetFailing(KyrDimensionDefinition::CumulateMode, false);
    EXPECT_EQ(S_OK, definition.GetCumulateMode(cumulate));
    EXPECT_EQ(1, cumulate);
}

TEST_F(DimensionDefinitionRecord, NoPlaneOrLocationBeforeOneIsGiven) {
    KyrDimensionDefinition definition(0);
    KyrMathPlane plane;
    double location[2] = {0.0, 0.0};
    EXPECT_EQ(E_FAIL, definition.GetSupportPlane(plane));
    EXPECT_EQ(E_FAIL, definition.GetLocationPoint(location));
}
}  // namespace
