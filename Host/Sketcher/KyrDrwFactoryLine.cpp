/*
 * Logs each visual property set on the line and otherwise behaves as a KyrDMLine2D.
 */
#include "KyrDrwFactoryLine.h"

void* KyrDrwFactoryLine::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIVisProperties) return static_cast<KyrIVisProperties*>(this);
    return KyrDMLine2D::QueryOwnInterface(iid);
}

HRESULT KyrDrwFactoryLine::SetPropertiesAtt(KyrVisPropertiesValues&, KyrVisPropertyType type, int a, unsigned int b,
                                            int c) {
    // Repeated sets are appended, not merged, and the values argument is left out of the record.
    propertySets.push_back({type, a, b, c});
    return S_OK;
}

HRESULT KyrDrwFactoryLine::GetPropertiesAtt(KyrVisPropertiesValues&, KyrVisPropertyType) {
    return E_FAIL;
}

HRESULT KyrDrwFactoryLine::IsGeomTypeDefined(int& type) {
    type = 0;
    return E_FAIL;
}
