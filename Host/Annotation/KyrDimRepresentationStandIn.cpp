/*
 * Serves dimension maths from a plain list by index; reads is raised before the range check, so
 * refused requests count too.
 */
#include "KyrDimRepresentationStandIn.h"

void* KyrDimRepresentationStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDimRepresentation) return static_cast<KyrIDimRepresentation*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrDimRepresentationStandIn::GetDimMath(int index, KyrDimMath& math) {
    ++reads;
    if (index < 0 || index >= static_cast<int>(maths.size())) return E_FAIL;
    math = maths[static_cast<std::size_t>(index)];
    return S_OK;
}
