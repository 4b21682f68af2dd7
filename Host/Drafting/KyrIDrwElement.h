// A drafting element of a drawing: the elements it points at.
#pragma once
#include "KyrISpecObject.h"
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwElement;

class KyrIDrwElement : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Adjusts the element pasted as the given feature.
    virtual void AdjustForPaste(KyrISpecObject_var& pasted) = 0;
    // Fills the two lists with the elements the element points at: the first with the elements it is tied to
    // (connectors, geometry), the second with the elements that belong with it.
    virtual HRESULT GetPointedElements(KyrListValKyrBaseUnknown_var& first, KyrListValKyrBaseUnknown_var& second) = 0;
};
typedef KyrSmartPtr<KyrIDrwElement> KyrIDrwElement_var;
