// A detail callout ("DrwDetailCallout") as the base reference of an annotation: the connector of a point is the
// callout's object at that point.
#pragma once
#include "KyrIAnnBaseReference.h"

class KyrEDetailCalloutAnnBaseRef : public KyrIAnnBaseReference {
    KyrDeclareClass;

public:
    HRESULT ConnectAnnotation(KyrBaseUnknown* requester, KyrBaseUnknown* cell,
                              KyrBaseUnknown_var& connector) override;
    HRESULT CreateConnector(KyrBaseUnknown* context, KyrBaseUnknown* selection, const double* point,
                            KyrBaseUnknown_var& connector) override;
};
