// The drafting context of a view: its view type, and the constraint or parameter a dimension generated in it
// was made from.
#pragma once
#include "KyrSmartPtr.h"

class KyrIDftGenDimInfo;

extern const KyrIID IID_KyrIAnnDraftingContext;

class KyrIAnnDraftingContext : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The view type of the context's view, preset to -333; E_FAIL when the view has none to give.
    virtual HRESULT GetViewType(int& type) = 0;
    // The constraint or parameter the generated dimension of that information was made from, for the annotation
    // version given; a negative status when there is none. E_NOTIMPL unless an implementation answers it.
    virtual HRESULT GetGenDimData(KyrSmartPtr<KyrIDftGenDimInfo>& info, int version, KyrBaseUnknown_var& object);
};
typedef KyrSmartPtr<KyrIAnnDraftingContext> KyrIAnnDraftingContext_var;
