/*
 * Keeps one value set per property type in a map, with the overridable IsPropertyDefined deciding
 * which requests the longer set and get forms accept.
 */
#include "KyrExtIVisProperties.h"

KyrImplementClass(KyrExtIVisProperties, DataExtension, KyrBaseUnknown, KyrNull);

HRESULT KyrExtIVisProperties::IsGeomTypeDefined(int&) {
    return S_OK;
}

HRESULT KyrExtIVisProperties::IsPropertyDefined(int, KyrVisPropertyType) {
    return S_OK;
}

HRESULT KyrExtIVisProperties::GetSubTypeFromPath(KyrPathElement&, KyrVisPropertyType, int&, unsigned int&) {
    return E_FAIL;
}

// The geometry type only takes part in the check. Storage is keyed by property type alone, so a
// second call for the same type with another geometry type replaces the first values.
HRESULT KyrExtIVisProperties::SetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType type,
                                               int geomType, unsigned int, int) {
    if (FAILED(IsPropertyDefined(geomType, type))) return E_FAIL;
    _values[type] = KyrVisPropertiesPrivateValues(values);
    return S_OK;
}

HRESULT KyrExtIVisProperties::GetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType type) {
    auto found = _values.find(type);
    // A type that was never set fails and leaves the caller's values untouched.
    if (found == _values.end()) return E_FAIL;
    values = found->second;
    return S_OK;
}

HRESULT KyrExtIVisProperties::GetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType type,
                                               int geomType, unsigned int, int) {
    if (FAILED(IsPropertyDefined(geomType, type))) return E_FAIL;
    return GetPropertiesAtt(values, type);
}
