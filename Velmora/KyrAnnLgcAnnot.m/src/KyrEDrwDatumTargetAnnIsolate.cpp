#include "KyrELgcAnnKinds.h"
#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEDrwDatumTargetAnnIsolate, CacheExtension, KyrAnnIsolateAdapter, "DrwDatumTarget");

HRESULT KyrEDrwDatumTargetAnnIsolate::GetIsolateKind(int& kind) {
    kind = 3;
    return S_OK;
}

// Nothing beyond the adapter's isolation.
HRESULT KyrEDrwDatumTargetAnnIsolate::DoSpecificIsolate() {
    return S_OK;
}
