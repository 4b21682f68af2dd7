// The base side of an applicative connector of the annotation modeler: the data it ties an annotation to.
#pragma once
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnApplicativeConnectorBase;

class KyrIAnnApplicativeConnectorBase : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Appends the components the connector ties (the geometry it stands on, first): S_OK; E_FAIL, the list
    // untouched, when it ties none.
    virtual HRESULT GetConnectorData(KyrListValKyrBaseUnknown_var& components) = 0;
};
typedef KyrSmartPtr<KyrIAnnApplicativeConnectorBase> KyrIAnnApplicativeConnectorBase_var;
