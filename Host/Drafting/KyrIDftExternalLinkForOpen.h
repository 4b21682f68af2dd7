// The links a feature holds that the host resolves when its document is opened.
#pragma once
#include "KyrISpecAttrAccess.h"

extern const KyrIID IID_KyrIDftExternalLinkForOpen;

class KyrIDftExternalLinkForOpen : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The attribute access and a new array of count keys (the caller's, as are the references they carry).
    virtual HRESULT GetExternalLinks(KyrISpecAttrAccess*& attributes, KyrISpecAttrKey**& keys, int& count,
                                     unsigned char& flag) = 0;
};
typedef KyrSmartPtr<KyrIDftExternalLinkForOpen> KyrIDftExternalLinkForOpen_var;
