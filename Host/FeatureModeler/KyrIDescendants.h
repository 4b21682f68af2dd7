// The children a feature aggregates (its list "_FtrList"): a feature that keeps such a list answers this interface.
#pragma once
#include "KyrISpecObject.h"
#include "KyrLists.h"

extern const KyrIID IID_KyrIDescendants;

class KyrIDescendants : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Appends the feature to the children; it becomes a child of this feature. E_FAIL when it is refused (another
    // father, a cycle, a removed feature), E_INVALIDARG for null.
    virtual HRESULT Append(KyrISpecObject* child) = 0;
    // Appends the children, in order; answers their count.
    virtual int GetDirectChildren(KyrListValKyrBaseUnknown_var& children) = 0;
};
typedef KyrSmartPtr<KyrIDescendants> KyrIDescendants_var;

// The descendants of a host feature that keeps the list "_FtrList"; null when it keeps none.
KyrIDescendants* KyrSpecDescendantsOf(class KyrSpecObject* feature);
