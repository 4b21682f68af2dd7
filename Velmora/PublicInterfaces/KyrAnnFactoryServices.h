// Tells whether a drafting object is related to a 3D weld.
#pragma once
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

class KyrAnnFactoryServices {
public:
    // S_OK when the object (a draw item, or a linkable object) is linked to a weld, S_FALSE otherwise.
    static HRESULT IsRelatedTo3DWeld(KyrBaseUnknown* object);
    // The same, a draw item being replaced by the first draw item the generative toolbox finds at the point;
    // E_UNEXPECTED for a null object or without the toolbox.
    static HRESULT IsRelatedTo3DWeld(KyrBaseUnknown* object, const KyrMathPoint2D& point);
};
