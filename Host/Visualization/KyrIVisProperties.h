// The graphic properties of an element (colour, line type, width ...) by geometry type.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIVisProperties;

class KyrIVisProperties : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

  public:
    // Whether the element has graphic properties for the geometry type: S_OK, else E_FAIL.
    virtual HRESULT IsGeomTypeDefined(int& type) = 0;
};
typedef KyrSmartPtr<KyrIVisProperties> KyrIVisProperties_var;
