// A direction of an annotation given by a reference element and an angle (degrees) from it, under an annotation
// configuration. The element's own direction is that of a 2D line (IDMLine2D), or of the first 2D line a
// drafting connector gives among its elements; the direction is that one turned counter-clockwise by the angle.
// Another element, or a line that gives no direction, gives none.
#pragma once
#include "KyrAnnVersionServices.h"
#include "KyrMathVector2D.h"
#include "KyrSmartPtr.h"

class KyrAnnDirection {
public:
    // The flag is kept for the host's signature; it selects nothing here.
    KyrAnnDirection(KyrBaseUnknown* element, double angle, int flag, const KyrAnnConfiguration& configuration);

    // The unit direction vector; E_FAIL, vector untouched, when the element gives none.
    HRESULT GetDirection(KyrMathVector2D& direction) const;

private:
    KyrBaseUnknown_var _element;
    double _angle;
};
