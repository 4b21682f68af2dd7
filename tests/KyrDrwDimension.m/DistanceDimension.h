// The distance dimension the build tests make: the fixture's dimension measuring two points (by default 50 apart at
// y = -10, its dimension line at y = 5), on the view's measured 2D distance constraint over two points of the view.
// That sketch constraint is also the dimension's geometry connection, as the library's extension of 2D constraints
// answers it (attached here on "ConstraintDRW"), which the library's representation of a connection in a view
// measures.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "EarlyBlockAccess.h"
#include "KyrDMGeometry2D.h"
#include "KyrI2DConstraintFactory.h"
#include "KyrI2DWFGeometry.h"
#include "SketchConstraint.h"
#include "contracts/TestDimensionFixture.h"

// The measured points of a horizontal distance and the height of its dimension line.
struct DistanceLayout {
    KyrMathPoint2D first{0.0, -10.0};
    KyrMathPoint2D second{50.0, -10.0};
    double lineY = 5.0;
};

// A point of the view at the place given, as a connection's geometry.
inline KyrBaseUnknown_var ViewPoint(const KyrMathPoint2D& at) {
    auto made = KyrAdopt(new KyrDMPoint2D(at));
    return KyrBaseUnknown_var(static_cast<KyrI2DWFGeometry*>(made.get()));
}

// Gives the constraint the elements 1, 2 ... in order, the others none.
inline void SetConstraintElements(KyrBaseUnknown* constraint, const std::vector<KyrBaseUnknown_var>& elements) {
    ASSERT_TRUE(SetSketchConstraintElements(constraint, elements));
}

// Makes the dimension a distance and answers the constraint that holds its references (null, with a failure, when
// the view makes none).
inline KyrISpecObject_var MakeDistanceDimension(TestDrawing& drawing, const TestDimension& dimension,
                                                KyrIDrwDimDimensionMdl* model, KyrIDrwDimDimension* object,
                                                const DistanceLayout& layout = {}) {
    KyrI2DConstraintFactory_var factory(drawing.view.get());
    EXPECT_TRUE(factory);
    if (!factory) return nullptr;
    KyrBaseUnknown_var first = ViewPoint(layout.first), second = ViewPoint(layout.second);
    KyrISpecObject_var constraint(
        factory->CreateConstraint(first.get(), nullptr, second.get(), nullptr, nullptr, nullptr, nullptr, 2, 0, 0)
            .get());
    EXPECT_TRUE(constraint);
    if (!constraint) return nullptr;
    SetDimensionHolder(dimension.feature.get(), constraint.get());
    dimension.dimensionEarly->SelectBlock("DimInst");
    dimension.dimensionEarly->SetInt(0, DimensionInstanceBlock.DimType().SlotIndex);
    dimension.dimensionEarly->SetInt(1, DimensionInstanceBlock.CreationType().SlotIndex);
    EXPECT_EQ(S_OK, model->SetMeasuringRepresentationModes(3, 3));
    const double x1 = layout.first.GetX(), x2 = layout.second.GetX(), middle = (x1 + x2) / 2;
    double d1[2] = {x1, layout.lineY}, d2[2] = {x2, layout.lineY}, d3[2] = {middle, layout.lineY};
    object->GetDimensionLine()->SetPoints(d1, d2, d3);
    double e1[2] = {x1, layout.first.GetY()}, e2[2] = {x2, layout.second.GetY()},
           ec[2] = {middle, (layout.first.GetY() + layout.second.GetY()) / 2};
    object->GetExtensionLine()->SetPoints(e1, e2, ec);
    return constraint;
}
