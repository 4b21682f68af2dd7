// The object that updates the parameter links of a drafting text together: links are handed to it, then updated
// at once.
#pragma once
#include "KyrIDrwParmLink.h"

extern const KyrIID IID_KyrIDrwParmLinksMediator;

class KyrIDrwParmLinksMediator : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Takes a link to be updated.
    virtual HRESULT AddLinkToUpdate(const KyrIDrwParmLink_var& link) = 0;
    // Updates the links taken and forgets them.
    virtual HRESULT UpdateLinks() = 0;
};
typedef KyrSmartPtr<KyrIDrwParmLinksMediator> KyrIDrwParmLinksMediator_var;
