// A dimension dressed with its early objects in a drawing with a drafting standard, and the value as a host
// obtains it: by querying the value early object. The dimension object and model are the library's own (the
// model recording the multiple-tolerance states written to it), with the doubles of what they ask beside them.
#pragma once
#include <string>
#include <vector>

#include "DimensionBuilder.h"
#include "KyrDictionary.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimDimensionMdl.h"
#include "KyrRegistration.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrSpecKinds.h"
#include "contracts/TestDimensionContracts.h"
#include "TestDrawing.h"
#include "TestStandard.h"
#include "VelmoraTest.h"

// The library's own dimension model, recording the multiple-tolerance states written to it.
class RecordingToleranceModel : public KyrDrwDimDimensionMdl {
public:
    void SetMultiTolStatus(int status) override {
        multiTolStatus = status;
        ++multiTolWrites;
        KyrDrwDimDimensionMdl::SetMultiTolStatus(status);
    }
    HRESULT Build(int mode) override {
        builds.push_back(mode);
        return KyrDrwDimDimensionMdl::Build(mode);
    }
    int multiTolStatus = -1;  // the last state written; -1 until one is
    int multiTolWrites = 0;
    std::vector<int> builds;  // the modes of the builds asked, in order
};

class ValueTest : public VelmoraTest {
protected:
    // Attaches the dimension's objects.
    void AttachObjects() const {
        AttachDimensionContracts();
        KyrDictionary::AttachFake(
            "DrwDimension", IID_KyrIDrwDimDimensionMdl,
            [] { return static_cast<KyrBaseUnknown*>(new RecordingToleranceModel); },
            &KyrCastTo<KyrIDrwDimDimensionMdl, RecordingToleranceModel>, true);
    }
    // Makes the dimension; the standard gets the parameters set before.
    void MakeDimension() {
        AttachObjects();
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

    // The dimension's model.
    RecordingToleranceModel* DimensionModel() const {
        KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
        return dynamic_cast<RecordingToleranceModel*>(model.get());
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
