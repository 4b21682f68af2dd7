/*
 * Finds the faces an edge bounds by asking the body, which holds the adjacency; the edge itself
 * stores none.
 */
#include "KyrEdge.h"

#include "KyrBody.h"

const KyrIID IID_KyrEdge = {0x3b5e2a13, 0x7c41, 0x4d2e, {0x8a, 0x61, 0x5e, 0x0b, 0x2d, 0x14, 0x9c, 0x04}};
KyrImplementInterface(KyrEdge, IID_KyrEdge);

HRESULT KyrEdge::GetBoundedCells(KyrBaseUnknown* body, KyrListValKyrBaseUnknown_var& cells) {
    cells = KyrListValKyrBaseUnknown_var();
    KyrBody_var topology(body);
    // Null when the argument is null or offers no KyrBody; the cells are already emptied by then.
    if (!topology) return E_FAIL;
    return topology->GetAdjacentFaces(this, cells);
}
