// Geometry the generative drafting projected into a view, seen by annotations: whether an item is projected, the
// object it is linked to, and the generated item at a point of it.
#pragma once
#include "KyrIDrawItem.h"
#include "KyrIDftLinkableObject.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnProjectedGeom;

class KyrIAnnProjectedGeom : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // 1 for projected geometry, 0 otherwise.
    virtual int IsProjectedGeom() = 0;
    virtual HRESULT GetLinkableObject(KyrIDftLinkableObject_var& linkable, unsigned char flag) = 0;
    virtual HRESULT GetGeneratedItemAtPoint(const KyrMathPoint2D& point, KyrIDrawItem_var& item) = 0;
};
typedef KyrSmartPtr<KyrIAnnProjectedGeom> KyrIAnnProjectedGeom_var;
