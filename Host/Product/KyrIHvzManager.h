// The link manager: makes and deletes the assembly-side elements of link objects.
#pragma once

#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIHvzManager;

class KyrIHvzManager : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // A new assembly-side element of the link object: S_OK; E_INVALIDARG for no link object.
    virtual HRESULT CreateAssemblyElement(KyrBaseUnknown* linkObject, KyrBaseUnknown_var& element) = 0;
    // Deletes the element (it answers IsNull from then on): S_OK; E_INVALIDARG for no element or one deleted.
    virtual HRESULT DeleteAssemblyElement(KyrBaseUnknown* element) = 0;
};
typedef KyrSmartPtr<KyrIHvzManager> KyrIHvzManager_var;
