// The graphic properties of an element (colour, line type, width ...) by geometry type.
#pragma once
#include "KyrSmartPtr.h"
#include "KyrVisPropertiesValues.h"

class KyrPathElement;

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

    // The values of a property type for a geometry type; the number and last arguments qualify the request as
    // the host gives them. By default the values of the property type.
    virtual HRESULT GetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType type, int geomType,
                                     unsigned int number, int last) {
        (void)geomType, (void)number, (void)last;
        return GetPropertiesAtt(values, type);
    }
    // The sub-type and number a picked path stands for under a property type; E_NOTIMPL by default.
    virtual HRESULT GetSubTypeFromPath(KyrPathElement& path, KyrVisPropertyType type, int& subType,
                                       unsigned int& number) {
        (void)path, (void)type, (void)subType, (void)number;
        return E_NOTIMPL;
    }
    // Whether the element accepts the geometry type: by default as IsGeomTypeDefined.
    virtual HRESULT CheckGeomType(int& geomType) { return IsGeomTypeDefined(geomType); }
};
typedef KyrSmartPtr<KyrIVisProperties> KyrIVisProperties_var;
