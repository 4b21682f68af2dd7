// A drafting view's geometry operations for its annotations: the intersection of two lists of its 2D curves
// nearest to a point. The extension keeps no data.
#pragma once
#include "KyrIAnnGeometryOps.h"

class KyrEViewAnnGeometryOps : public KyrIAnnGeometryOps {
    KyrDeclareClass;

public:
    // Every pair of distinct curves (first list, then second, in order) is intersected: parallel lines by their one
    // shared end point, others through the view's 2D operators. The first hit is taken; an exact hit then beats an
    // approximate one at once and an exact one only when strictly nearer; an approximate one never beats an exact
    // one. S_OK (E_FAIL without operators, E_UNEXPECTED when the view is no sketch); edit mode opened here is
    // closed on every path.
    HRESULT GetNearestIntersection(const KyrListValKyrBaseUnknown_var& first,
                                   const KyrListValKyrBaseUnknown_var& second, const KyrMathPoint2D& reference,
                                   KyrMathPoint2D& result) override;
};
