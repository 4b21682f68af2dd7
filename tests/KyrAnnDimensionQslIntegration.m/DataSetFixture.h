// An annotation dimension of the drawing's view with its dimensional data set aggregated under a holder under
// the dimension (so that the dimension is the data set's grandparent), the data set listing its items as a
// geometry connection. Sketch geometry referenced is placed in the drawing's view.
#pragma once
#include "AnnDimensionalDataSetFactory.h"
#include "KyrAnnDimFactory.h"
#include "KyrDMGeometry2D.h"
#include "KyrIAnnDimension.h"
#include "KyrSpecObject.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionalDataSet.h"

class DataSetFixture : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        TestDimensionalDataSet::Attach();
        KyrAnnDimFactory factory(drawing.view.get());
        dimension = factory.CreateAnnDimension(0, KyrListPtrKyrAnnSelection(), nullptr, 0, 0, nullptr, 0, 0);
        ASSERT_TRUE(dimension);
        AnnDimensionalDataSetFactory sets(drawing.view.get());
        ASSERT_EQ(S_OK, sets.CreateDimensionalDataSet(dataSet));
        holder = KyrAdopt(new KyrSpecObject("AnnDataSetHolder", "Holder"));
        ASSERT_EQ(S_OK, holder->AdoptComponent(KyrISpecObject_var(dataSet.get()).get()));
        ASSERT_EQ(
            S_OK,
            KyrSpecObject::FromComponent(dimension.get())->AdoptComponent(static_cast<KyrISpecObject*>(holder.get())));
        KyrAnnDimFactory::SetDataSet(dimension.get(), dataSet.get());
    }
    // The sketch element as the data set's next item, placed in the drawing's view unless told otherwise.
    void Reference(KyrDMElement2D* element, bool inView = true) {
        if (inView) element->SetView(drawing.view.get());
        KyrIAnnDimensionalDataSet_var(dataSet.get())->AddComponent(static_cast<KyrI2DWFGeometry*>(element));
    }
    KyrIAnnDimension_var Dimension() { return KyrIAnnDimension_var(dimension.get()); }

    TestDrawing drawing;
    KyrBaseUnknown_var dimension, dataSet;
    KyrSmartPtr<KyrSpecObject> holder;
};

inline KyrBaseUnknown* U(KyrDMElement2D* element) {
    return static_cast<KyrI2DWFGeometry*>(element);
}
