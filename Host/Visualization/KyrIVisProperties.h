// The graphic properties of an element (colour, line type, width ...) by geometry type.
#pragma once
#include "KyrSmartPtr.h"
#include "KyrVisPropertiesValues.h"

extern const KyrIID IID_KyrIVisProperties;

class KyrIVisProperties : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Sets the values of a property type (the three integers qualify the request as the host gives them).
    virtual HRESULT SetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType type, int a, unsigned int b,
                                     int c) = 0;
    // The values of a property type; E_FAIL when none were set.
    virtual HRESULT GetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType type) = 0;
    // Whether the element has graphic properties for the geometry type: S_OK, else E_FAIL.
    virtual HRESULT IsGeomTypeDefined(int& type) = 0;
};
typedef KyrSmartPtr<KyrIVisProperties> KyrIVisProperties_var;
