#include "KyrExtIVisProperties.h"

KyrImplementClass(KyrExtIVisProperties, DataExtension, KyrBaseUnknown, KyrNull);

HRESULT KyrExtIVisProperties::IsGeomTypeDefined(int&) {
    return S_OK;
}

HRESULT KyrExtIVisProperties::SetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType type, int,
                                               unsigned int, int) {
    _values[type] = KyrVisPropertiesPrivateValues(values);
    return S_OK;
}

HRESULT KyrExtIVisProperties::GetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType type) {
    auto found = _values.find(type);
    if (found == _values.end()) return E_FAIL;
    values = found->second;
    return S_OK;
}
