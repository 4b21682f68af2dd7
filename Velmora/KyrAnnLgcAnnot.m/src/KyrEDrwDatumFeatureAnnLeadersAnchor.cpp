#include "KyrELgcAnnKinds.h"
#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEDrwDatumFeatureAnnLeadersAnchor, CacheExtension, KyrAnnLeadersAnchorAdapt, "DrwDatumFeature");

HRESULT KyrEDrwDatumFeatureAnnLeadersAnchor::GetLeadersAnchorKind(int& kind) {
    kind = 9;
    return S_OK;
}
