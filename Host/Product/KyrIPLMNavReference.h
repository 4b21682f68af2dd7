// A reference of a product structure: a product or a part, the instances it aggregates and the representations
// placed under it.
#pragma once
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIPLMNavReference;

class KyrIPLMNavReference : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The instances it aggregates, in order (emptied first). S_OK.
    virtual HRESULT ListInstances(KyrListValKyrBaseUnknown_var& instances) = 0;
    // Its representations (documents), in order (emptied first). S_OK.
    virtual HRESULT ListRepresentations(KyrListValKyrBaseUnknown_var& representations) = 0;
};
typedef KyrSmartPtr<KyrIPLMNavReference> KyrIPLMNavReference_var;
