// The pairing a proxy geometry connection keeps between the components of the connection it stands for and its
// own: built on demand, then asked from either side.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnGeometryConnectionSynchroMediator;

class KyrIAnnGeometryConnectionSynchroMediator : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Pairs each source component with the proxy component at its position (or with nothing).
    virtual HRESULT BuildAssociations() = 0;
    // The proxy component paired with the source component; null when none.
    virtual KyrBaseUnknown_var IsAssociatedTo(KyrBaseUnknown_var source) = 0;
    // The source component the proxy component was paired with; null when none.
    virtual KyrBaseUnknown_var WasAssociatedTo(KyrBaseUnknown_var proxy) = 0;
};
typedef KyrSmartPtr<KyrIAnnGeometryConnectionSynchroMediator> KyrIAnnGeometryConnectionSynchroMediator_var;
