// A built distance dimension from (0, -20) to (100, -20): the build places its line through the value, from
// (0, 0) to (100, 0), and links the legacy element that draws it.
#pragma once
#include "DistanceDimensionFixture.h"
#include "KyrvaModel.h"

class BuiltDistanceFixture : public DistanceDimensionFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DimensionObjectFixture::SetUp());
        KyrvaModel::SetCurrent(drawing.LegacyModel());
        DistanceLayout layout;
        layout.first = KyrMathPoint2D(0.0, -20.0);
        layout.second = KyrMathPoint2D(100.0, -20.0);
        layout.lineY = 0.0;
        ASSERT_NO_FATAL_FAILURE(MakeDistance(layout));
        number = BuildLegacyElement();
        ASSERT_GT(number, 0);
    }
    KyrLgcElement* Element() const { return drawing.LegacyModel()->GetElement(number); }
    void SetDimType(int type) {
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(type, DimensionInstanceBlock.DimType().SlotIndex);
    }
    int number = 0;
};
