// A dimensional data set: the host object that lists the items pointing at the geometry a dimension measures
// (applicative connectors among them).
#pragma once
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnDimensionalDataSet;

class KyrIAnnDimensionalDataSet : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The set's components, in order, appended to the list.
    virtual HRESULT ListComponents(KyrListValKyrBaseUnknown_var& components) {
        (void)components;
        return E_NOTIMPL;
    }
    // Aggregates the connector feature in the set: the set becomes its father.
    virtual HRESULT AggregateConnector(KyrBaseUnknown* connector) {
        (void)connector;
        return E_NOTIMPL;
    }
    // Adds the item (a connector pointing at measured geometry) as the set's last component; its father stays.
    virtual HRESULT AddComponent(KyrBaseUnknown* item) {
        (void)item;
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrIAnnDimensionalDataSet> KyrIAnnDimensionalDataSet_var;
