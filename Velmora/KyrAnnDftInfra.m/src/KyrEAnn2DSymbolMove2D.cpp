#include "KyrEAnn2DSymbolMove2D.h"

#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEAnn2DSymbolMove2D");

KyrImplementClass(KyrEAnn2DSymbolMove2D, DataExtension, KyrBaseUnknown, DrwAnnSymbol);

HRESULT KyrEAnn2DSymbolMove2D::ApplyMoveScale(double scale, bool) {
    if (!KyrCheckBool(scale > 0, "")) return E_INVALIDARG;
    return S_OK;
}
