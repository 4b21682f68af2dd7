// The associative orientation of an annotation: the element whose direction the annotation follows.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwAssociativeOrientation;

class KyrIDrwAssociativeOrientation : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The element referred to; null when none.
    virtual HRESULT GetReference(KyrBaseUnknown_var& element) = 0;
    // The integer value of the link.
    virtual int GetParameter() = 0;
    // The version of the orientation's data (0 when it has none).
    virtual int GetVersion() { return 0; }
    // Re-targets the orientation onto another element. By default: E_NOTIMPL.
    virtual HRESULT SetReference(KyrBaseUnknown* /*element*/, int /*first*/, int /*second*/, int /*third*/) {
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrIDrwAssociativeOrientation> KyrIDrwAssociativeOrientation_var;
