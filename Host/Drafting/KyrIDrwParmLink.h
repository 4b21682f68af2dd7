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
    // The knowledge parameter the link designates. Mode is the caller's request; the link writes 0 into it when it
    // cannot reach its parameter (null then). A failure is a negative status. A link that keeps no parameter
    // reaches none: S_OK, null, mode 0.
    virtual HRESULT GetLinkedParameter(KyrBaseUnknown_var& parameter, int& mode) {
        parameter = nullptr;
        mode = 0;
        return S_OK;
    }
};
typedef KyrSmartPtr<KyrIDrwParmLink> KyrIDrwParmLink_var;
