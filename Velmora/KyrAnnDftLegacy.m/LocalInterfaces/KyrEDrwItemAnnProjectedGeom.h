// The 2D draw items of a drawing as projected geometry: whether an item is projected, its linkable object, and
// the item the generative drafting generated at a point of it.
#pragma once
#include "KyrIAnnProjectedGeom.h"

class KyrEDrwItemAnnProjectedGeom : public KyrIAnnProjectedGeom {
    KyrDeclareClass;

public:
    // 1 when the item was not drawn in the view; 0 otherwise, and for an object that is no draw item.
    int IsProjectedGeom() override;
    // The item's answer; the handle is written only on S_OK.
    HRESULT GetLinkableObject(KyrIDftLinkableObject_var& linkable, unsigned char flag) override;
    // The first generated item at the point: S_OK with null for none, S_FALSE without the generative toolbox,
    // the toolbox's failure passed on, E_INVALIDARG for an object that is no draw item.
    HRESULT GetGeneratedItemAtPoint(const KyrMathPoint2D& point, KyrIDrawItem_var& item) override;
};
