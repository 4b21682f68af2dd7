#include "KyrELgcAnnKinds.h"
#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEDrwDatumFeatureAnnIsolate, CacheExtension, KyrAnnIsolateAdapter, "DrwDatumFeature");

HRESULT KyrEDrwDatumFeatureAnnIsolate::GetIsolateKind(int& kind) {
    kind = 2;
    return S_OK;
}

// Nothing beyond the adapter's isolation.
HRESULT KyrEDrwDatumFeatureAnnIsolate::DoSpecificIsolate() {
    return S_OK;
}
