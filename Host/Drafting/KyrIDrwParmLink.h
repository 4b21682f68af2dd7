// A link from a drafting text to a knowledge parameter.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwParmLink;

class KyrIDrwParmLink : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The object the link designates (the parameter's holder); a negative status and null when none.
    virtual HRESULT GetLinkedObject(KyrBaseUnknown_var& object) = 0;
    // Checks whether the link still matches its parameter; status is the host's verdict (1: to be updated).
    virtual HRESULT Check(int& status) = 0;
};
typedef KyrSmartPtr<KyrIDrwParmLink> KyrIDrwParmLink_var;
