// A centre line of a drawing: answering it is most of the meaning; it tells the elements it is drawn on.
#pragma once
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwCenterLine;

class KyrIDrwCenterLine : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The elements the line is drawn on (emptied first): the connectors of its ends. By default E_NOTIMPL.
    virtual HRESULT GetReferences(KyrListValKyrBaseUnknown_var& references);
};
typedef KyrSmartPtr<KyrIDrwCenterLine> KyrIDrwCenterLine_var;
