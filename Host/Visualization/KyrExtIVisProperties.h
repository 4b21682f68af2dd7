// The host's base of graphic-property extensions: values kept per property type; every geometry type is defined.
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

private:
    std::map<KyrVisPropertyType, KyrVisPropertiesPrivateValues> _values;
};
