/*
 * Hands back the view definitions and settings it was given, with a failure status where one was
 * set or an axis system is lacking.
 */
#include "KyrDrwGenerationDataStandIn.h"

KyrImplementClass(KyrDrwGenerationDataStandIn, Implementation, KyrSpecObject, KyrNull);

KyrDrwGenerationDataStandIn::KyrDrwGenerationDataStandIn() : KyrSpecObject("DrwGenData", "DrwGenData") {}

void* KyrDrwGenerationDataStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDrwGenerationData) return static_cast<KyrIDrwGenerationData*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

HRESULT KyrDrwGenerationDataStandIn::GetSubMode(int& subMode) {
    // With a failing status the caller's variable keeps its value, unlike the axis system below,
    // which is overwritten even on failure.
    if (SUCCEEDED(_subModeStatus)) subMode = _subMode;
    return _subModeStatus;
}

HRESULT KyrDrwGenerationDataStandIn::GetAxisSystem(KyrBaseUnknown_var& axisSystem) {
    axisSystem = _axisSystem;
    return _axisSystem ? S_OK : E_FAIL;
}
