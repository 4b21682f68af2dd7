// The annotation modeler's factory of dimensional data sets over a view: a data set (late type
// "AnnDimensionalDataSet") is a feature of the view's container, without father until someone aggregates it, that
// lists the items pointing at the geometry a dimension measures, in the order they were added.
#pragma once
#include "KyrIAnnDimensionalDataSet.h"
#include "KyrSpecObject.h"

class KyrAnnDimensionalDataSet : public KyrSpecObject, public KyrIAnnDimensionalDataSet {
public:
    KyrAnnDimensionalDataSet();
    void* QueryOwnInterface(const KyrIID& iid) override;

    // The items, in order.
    HRESULT ListComponents(KyrListValKyrBaseUnknown_var& components) override;
    // Adds the item as the last component: S_OK; E_INVALIDARG, nothing added, for null.
    HRESULT AddComponent(KyrBaseUnknown* item) override;
    void ReleaseContents() override;

private:
    KyrListValKyrBaseUnknown_var _items;
};

class AnnDimensionalDataSetFactory {
public:
    // A factory for the view (a feature with a container); the view is not held beyond the factory.
    explicit AnnDimensionalDataSetFactory(KyrBaseUnknown* view);
    AnnDimensionalDataSetFactory(const AnnDimensionalDataSetFactory&) = delete;
    AnnDimensionalDataSetFactory& operator=(const AnnDimensionalDataSetFactory&) = delete;

    // A new empty data set in the view's container: S_OK with it; E_FAIL, null, when the view is no feature of a
    // container.
    HRESULT CreateDimensionalDataSet(KyrBaseUnknown_var& dataSet);

private:
    KyrBaseUnknown_var _view;
};
