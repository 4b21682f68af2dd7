// An annotation made of member objects (a label, a callout symbol): its members.
#pragma once
#include "KyrLists.h"

extern const KyrIID IID_KyrIAnnSet;

class KyrIAnnSet : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Adds the element to the set (a view becomes its father).
    virtual HRESULT AddElement(KyrBaseUnknown* element) = 0;
    // Appends the members, in order.
    virtual HRESULT GetMembers(KyrListValKyrBaseUnknown_var& members) = 0;
};
typedef KyrSmartPtr<KyrIAnnSet> KyrIAnnSet_var;
