/*
 * Defines the interface's identifier and its one method with a default body.
 */
#include "KyrIDftCoordDimension.h"

const KyrIID IID_KyrIDftCoordDimension = {0xcf0ca0ae, 0xc070, 0x4af7, {0xbb, 0xda, 0x4a, 0xa9, 0x9e, 0xf4, 0xc3, 0x85}};
KyrImplementInterface(KyrIDftCoordDimension, IID_KyrIDftCoordDimension);

// Implementers need not override this one, unlike the pure virtual methods.
HRESULT KyrIDftCoordDimension::GetTypeAndCoordinates(int&, double&, double&, double&) {
    return E_NOTIMPL;
}
