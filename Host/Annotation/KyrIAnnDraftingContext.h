// The drafting context of a view: its view type.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnDraftingContext;

class KyrIAnnDraftingContext : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The view type of the context's view, preset to -333; E_FAIL when the view has none to give.
    virtual HRESULT GetViewType(int& type) = 0;
};
typedef KyrSmartPtr<KyrIAnnDraftingContext> KyrIAnnDraftingContext_var;
