// The graphic properties of an element: values applied for a property type and a geometry type.
#pragma once
#include "KyrSmartPtr.h"
#include "KyrVisPropertiesValues.h"

extern const KyrIID IID_KyrIVisProperties;

class KyrIVisProperties : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT SetPropertiesAtt(KyrVisPropertiesValues& values, int propertyType, int geometryType, int first,
                                     int second) = 0;
};
typedef KyrSmartPtr<KyrIVisProperties> KyrIVisProperties_var;
