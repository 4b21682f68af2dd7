// A dimension dressed with its early objects in a drawing with a drafting standard, with the stand-ins of the
// dimension object, model and line and the legacy annotation standard attached, and the value as a host
// obtains it: by querying the value early object.
#pragma once
#include <string>
#include <vector>

#include "DimensionBuilder.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrSpecKinds.h"
#include "contracts/TestDimensionObjects.h"
#include "TestDrawing.h"
#include "TestStandard.h"
#include "VelmoraTest.h"

class ValueTest : public VelmoraTest {
protected:
    // Makes the dimension; the standard gets the parameters set before.
    void MakeDimension() {
        TestDimensionObjects::Attach();
        standard.ApplyTo(drawing);
        dimension = DimensionBuilder::NewDimension(drawing);
        value = KyrIDrwDimValue_var(dimension.valueEarly.get());
        ASSERT_TRUE(value);
        ClearChecks();
    }
    void TearDown() override {
        value = nullptr;
        dimension = TestDimension();
        VelmoraTest::TearDown();
    }

    TestDimDimensionMdl* Model() const {
        KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
        return dynamic_cast<TestDimDimensionMdl*>(model.get());
    }
    void SetDimType(int type) const {
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(type, DimensionInstanceBlock.DimType().SlotIndex);
    }
    // DimMath.DecimalValue, and whether it holds a value.
    double DecimalValue() const {
        dimension.linesEarly->SelectBlock("DimMath");
        return dimension.linesEarly->GetDouble(DimMathBlock.DecimalValue().SlotIndex);
    }
    bool DecimalValueWritten() const {
        dimension.linesEarly->SelectBlock("DimMath");
        return dimension.linesEarly->IsValuated(KyrSpecKindDouble, DimMathBlock.DecimalValue().SlotIndex);
    }

    TestDrawing drawing{"ValueDrawing"};
    TestStandard standard{"ISO"};
    TestDimension dimension;
    KyrIDrwDimValue_var value;
};
