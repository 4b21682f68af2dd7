// The knowledge parameters an object publishes.
#pragma once
#include "KyrLists.h"
#include "KyrSmartPtr.h"
#include "KyrString.h"

extern const KyrIID IID_KyrIParmPublisher;

class KyrIParmPublisher : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Appends the published parameters to the list.
    virtual HRESULT VisitChildren(KyrListValKyrBaseUnknown_var& children) = 0;
};
typedef KyrSmartPtr<KyrIParmPublisher> KyrIParmPublisher_var;
