// A path object (an element designated in a view through its path) as the base annotations are attached through:
// the drafting connector made on it.
#pragma once
#include "KyrIAnnBaseReference.h"
#include "KyrMetaClass.h"

class KyrEPathObjectAnnBaseRef : public KyrIAnnBaseReference {
    KyrDeclareClass;

public:
    // A path object makes no base connector: E_NOTIMPL, the output untouched.
    HRESULT ConnectAnnotation(KyrBaseUnknown* requester, KyrBaseUnknown* cell, KyrBaseUnknown_var& connector) override;
    // The drafting connector the connector factory makes on the path object, in the view the path object is in:
    // S_OK with it, E_FAIL (null) when none is made, E_UNEXPECTED (reported, output untouched) when the element is
    // no path object. The context, selection and point are not used.
    HRESULT CreateConnector(KyrBaseUnknown* context, KyrBaseUnknown* selection, const double* point,
                            KyrBaseUnknown_var& connector) override;
};
