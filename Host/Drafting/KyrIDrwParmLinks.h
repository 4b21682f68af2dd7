// The parameter links a drafting text carries, in their order.
#pragma once
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwParmLinks;

class KyrIDrwParmLinks : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Appends the text's links (each answering KyrIDrwParmLink); a negative status appends nothing.
    virtual HRESULT GetParmLinks(KyrListValKyrBaseUnknown_var& links) = 0;
};
typedef KyrSmartPtr<KyrIDrwParmLinks> KyrIDrwParmLinks_var;
