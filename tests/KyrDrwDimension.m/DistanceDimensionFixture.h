// The fixture's dimension made a distance (by default over two points 50 apart measured at y = -10, its dimension
// line at y = 5), on a constraint of two parents holding the representation that measures them.
#pragma once
#include "DimensionObjectFixture.h"
#include "DistanceDimension.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrILgcDimension.h"
#include "KyrILinkableObject.h"
#include "KyrvaModel.h"
#include "TestElements.h"

class DistanceDimensionFixture : public DimensionObjectFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DimensionObjectFixture::SetUp());
        KyrvaModel::SetCurrent(drawing.LegacyModel());
        ASSERT_NO_FATAL_FAILURE(MakeDistance());
    }
    void TearDown() override {
        constraint = nullptr;
        DimensionObjectFixture::TearDown();
    }
    void MakeDistance(const DistanceLayout& layout = {}) {
        constraint = MakeDistanceDimension(drawing, dimension, model.get(), object.get(), layout);
    }
    // Builds the dimension in mode 10 and answers the number of the legacy element it links (0 when none).
    int BuildLegacyElement() {
        if (model->Build(10) != 0) return 0;
        KyrILinkableObject_var linked;
        KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()), linked);
        KyrILgcDimension_var element(linked.get());
        return element ? element->GetJele() : 0;
    }

    KyrISpecObject_var constraint;
};
