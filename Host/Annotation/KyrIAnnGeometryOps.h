// Geometry operations of a view for its annotations: the intersection of two sets of curves nearest to a point.
#pragma once
#include "KyrLists.h"
#include "KyrMathPoint2D.h"

extern const KyrIID IID_KyrIAnnGeometryOps;

class KyrIAnnGeometryOps : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The intersection of a curve of the first list with one of the second nearest to the reference point, into
    // result; S_OK also when none was found (result untouched).
    virtual HRESULT GetNearestIntersection(const KyrListValKyrBaseUnknown_var& first,
                                           const KyrListValKyrBaseUnknown_var& second, const KyrMathPoint2D& reference,
                                           KyrMathPoint2D& result) = 0;
};
typedef KyrSmartPtr<KyrIAnnGeometryOps> KyrIAnnGeometryOps_var;
