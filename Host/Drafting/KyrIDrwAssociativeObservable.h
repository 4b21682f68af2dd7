// A drafting element whose associative observers (annotations attached to it) learn of its changes.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwAssociativeObservable;

class KyrIDrwAssociativeObservable : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Tells the observers that the element changed.
    virtual HRESULT NotifyAssociatives() = 0;
};
typedef KyrSmartPtr<KyrIDrwAssociativeObservable> KyrIDrwAssociativeObservable_var;
