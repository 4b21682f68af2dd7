// The host's base of graphic-property extensions: values kept per property type; every geometry type is defined.
// A request for a property type the extension does not define (IsPropertyDefined) is refused with E_FAIL.
#pragma once
#include <map>

#include "KyrIVisProperties.h"

class KyrExtIVisProperties : public KyrIVisProperties {
    KyrDeclareClass;

public:
    HRESULT SetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType type, int a, unsigned int b,
                             int c) override;
    HRESULT GetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType type) override;
    HRESULT IsGeomTypeDefined(int& type) override;
    using KyrIVisProperties::GetPropertiesAtt;
    HRESULT GetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType type, int geomType,
                             unsigned int number, int last) override;
    // No sub-type by default: E_FAIL, the outputs untouched.
    HRESULT GetSubTypeFromPath(KyrPathElement& path, KyrVisPropertyType type, int& subType,
                               unsigned int& number) override;

protected:
    // Every property type is defined by default.
    virtual HRESULT IsPropertyDefined(int geomType, KyrVisPropertyType type);

private:
    std::map<KyrVisPropertyType, KyrVisPropertiesPrivateValues> _values;
};
