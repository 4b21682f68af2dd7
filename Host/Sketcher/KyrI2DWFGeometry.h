// A 2D wireframe element of a sketch (a line, a circle, a point ...).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DWFGeometry;

class KyrI2DWFGeometry : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The view (for a drafting element) or sketch the element lies in; E_NOTIMPL with null for an element that
    // gives none.
    virtual HRESULT GetView(KyrBaseUnknown_var& view) {
        view = nullptr;
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrI2DWFGeometry> KyrI2DWFGeometry_var;
