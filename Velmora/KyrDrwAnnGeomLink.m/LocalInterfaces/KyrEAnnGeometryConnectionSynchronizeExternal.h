// The synchronisation of a proxy geometry connection with the connection it stands for: one referenced datum per
// linked element of the source, in the same order (datums in excess removed last first, missing ones appended
// with their drawing-update dependency), each recomputed from its element as seen through the proxy's link.
#pragma once
#include "KyrIAnnReferencedGeometryDatum.h"
#include "KyrISpecObject.h"
#include "KyrISynchronizeExternal.h"
#include "KyrLists.h"

class KyrEAnnGeometryConnectionSynchronizeExternal : public KyrISynchronizeExternal {
    KyrDeclareClass;

public:
    HRESULT SynchronizeExternal() override;

    // Pairs the datums with the source's elements, removes the datums left without element and makes those
    // missing; refills the proxy component list with the datums in element order. 0 on success.
    HRESULT ReconcileComponents();
    // A new datum appended to the connection's components, depending on it for the drawing update; null when
    // none could be made and made dependent.
    KyrIAnnReferencedGeometryDatum_var AddReferencedGeometryDatum();
    // A new datum of the drafting catalogue in the container. S_OK, or E_UNEXPECTED with a null feature.
    static HRESULT RecreateReferencedGeometryDatum(KyrBaseUnknown* container, KyrISpecObject_var& datum);
    // Recomputes each datum from the element at its position seen through the proxy link's pointed path.
    HRESULT RetargetDatums();

private:
    KyrListValKyrBaseUnknown_var _proxyComponents;   // the datums, in component order
    KyrListValKyrBaseUnknown_var _sourceComponents;  // the linked elements of the source
};
