// Isolation of an annotation from the geometry it annotates.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnIsolate;

class KyrIAnnIsolate : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Cuts the annotation's links to its geometry; mode 0 is the plain isolation.
    virtual HRESULT Isolate(int mode) = 0;
    // Whether the annotation is tied to geometry of another document (has: 1 or 0); none unless the annotation
    // answers otherwise.
    virtual HRESULT HaveExternalConnector(int& has) {
        has = 0;
        return S_OK;
    }
};
typedef KyrSmartPtr<KyrIAnnIsolate> KyrIAnnIsolate_var;
