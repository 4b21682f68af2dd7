// A shape-side element of a multi-document link: the end of a link that leads to geometry.
#pragma once

#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIHvrBase;

class KyrIHvrBase : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The link object it was made for (null once gone).
    virtual HRESULT GetLinkObject(KyrBaseUnknown_var& linkObject) = 0;
};
typedef KyrSmartPtr<KyrIHvrBase> KyrIHvrBase_var;
