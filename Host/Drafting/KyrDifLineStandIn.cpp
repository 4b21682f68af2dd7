#include "KyrDifLineStandIn.h"

HRESULT KyrDifLineStandIn::GetPoints(KyrMathPoint2D& first, KyrMathPoint2D& second) {
    if (FAILED(_status)) return _status;
    first = _first;
    second = _second;
    return _status;
}

void* KyrDifLineStandIn::QueryOwnInterface(const KyrIID& iid) {
    return iid == IID_KyrIDifLine ? static_cast<KyrIDifLine*>(this) : KyrBaseUnknown::QueryOwnInterface(iid);
}
