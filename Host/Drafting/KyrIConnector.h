// A connector feature: the geometric elements a drafting connector points at.
#pragma once
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIConnector;

class KyrIConnector : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Appends the pointed elements that are of the class named (an element gone is a null entry); the flag
    // selects nothing here. A failing listing may raise a host error.
    virtual HRESULT GetPointedElements(const char* className, KyrListValKyrBaseUnknown_var& elements, int flag) = 0;
};
typedef KyrSmartPtr<KyrIConnector> KyrIConnector_var;
