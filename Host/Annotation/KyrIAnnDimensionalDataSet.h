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
};
typedef KyrSmartPtr<KyrIAnnDimensionalDataSet> KyrIAnnDimensionalDataSet_var;
