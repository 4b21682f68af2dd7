// A drafting dimension in a drawing on the library's own objects, answering the library's constraint-geometry
// handler (only the driving services are doubles), with constraints made in the drawing's container.
#pragma once
#include "ConstraintDRW.h"
#include "ConstraintDYS.h"
#include "KyrDMGeometry2D.h"
#include "KyrSpecContainer.h"
#include "contracts/TestDimensionFixture.h"

class DimConstraintFixture : public TestDimensionFixture {
protected:
    void SetUp() override {
        AttachDimensionContractsWithLibraryHandler();
        ASSERT_NO_FATAL_FAILURE(NewDimension());
    }
    // The constraint, made in the drawing's container (or the one given).
    template <class C>
    KyrSmartPtr<C> Add(C* made, KyrBaseUnknown* container = nullptr) {
        auto held = KyrAdopt(made);
        KyrSpecContainer::FromComponent(container ? container : drawing.container.get())->AddFeature(held.get());
        return held;
    }
    // Ties the dimension to the constraint.
    void Tie(KyrMfCst* constraint) {
        SetDimensionHolder(dimension.feature.get(), static_cast<KyrSpecObject*>(constraint));
    }

    KyrSmartPtr<KyrDMLine2D> first = KyrAdopt(new KyrDMLine2D({0, 0}, {10, 0}));
    KyrSmartPtr<KyrDMLine2D> second = KyrAdopt(new KyrDMLine2D({0, 5}, {10, 5}));
};
