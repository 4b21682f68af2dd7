// An annotation dimension of the drawing's view with its dimensional data set aggregated under a holder under
// the dimension (so that the dimension is the data set's grandparent), the data set listing its items as a
// geometry connection; sketch lines answer the view as the context they are placed in.
#pragma once
#include "AnnDimensionalDataSetFactory.h"
#include "KyrAnnDimFactory.h"
#include "KyrDMGeometry2D.h"
#include "KyrDictionary.h"
#include "KyrIAnnDimension.h"
#include "KyrIAnnEltInContext.h"
#include "KyrSpecObject.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionalDataSet.h"

class DataSetFixture : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        TestDimensionalDataSet::Attach();
        KyrDictionary::AttachFake(
            "DMLine2D", IID_KyrIAnnEltInContext, [] { return static_cast<KyrBaseUnknown*>(new InView); },
            [](KyrBaseUnknown* object) -> void* {
                return static_cast<KyrIAnnEltInContext*>(dynamic_cast<InView*>(object));
            });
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
    void Reference(KyrBaseUnknown* element) { KyrIAnnDimensionalDataSet_var(dataSet.get())->AddComponent(element); }
    KyrIAnnDimension_var Dimension() { return KyrIAnnDimension_var(dimension.get()); }

    // A sketch element placed in the drawing's view.
    class InView : public KyrIAnnEltInContext {
    public:
        HRESULT GetPresentationContext(KyrIAnn2DPresentationContext_var& context) override {
            context = nullptr;
            return S_OK;
        }
    };

    TestDrawing drawing;
    KyrBaseUnknown_var dimension, dataSet;
    KyrSmartPtr<KyrSpecObject> holder;
};

inline KyrBaseUnknown* U(KyrDMElement2D* element) {
    return static_cast<KyrI2DWFGeometry*>(element);
}
