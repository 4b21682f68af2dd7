#include "KyrELgcAnnKinds.h"
#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEDrwCoordDimensionAnnIsolate, CacheExtension, KyrAnnIsolateAdapter, "DrwCoordDimension");

HRESULT KyrEDrwCoordDimensionAnnIsolate::GetIsolateKind(int& kind) {
    kind = 10;
    return S_OK;
}

// Nothing beyond the adapter's isolation.
HRESULT KyrEDrwCoordDimensionAnnIsolate::DoSpecificIsolate() {
    return S_OK;
}
