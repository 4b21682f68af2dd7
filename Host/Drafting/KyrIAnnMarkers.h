// The end markers of an annotation, listed for the host's annotation commands.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnMarkers;

class KyrIAnnMarkers : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Empties the list, then appends one KyrIAnnMarker per end marker in index order; each entry carries one
    // reference the caller releases.
    virtual HRESULT GetMarkers(KyrRawCollPV& markers) = 0;
};
typedef KyrSmartPtr<KyrIAnnMarkers> KyrIAnnMarkers_var;
