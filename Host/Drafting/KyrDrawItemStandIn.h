// The host's 2D draw items of a drawing: an object of one of the draw-item late types ("KyrDrwItemCurve",
// "KyrDrwItemEllipse", "KyrDrwItemCircle", "KyrDrwItemLine", "KyrDrwItemPoint", "KyrEarlyGenItem",
// "KyrEarlyGenPoint", "DrwGenHybridItem") answering KyrIDrawItem. What it answers is set by the test: whether it
// was drawn, its linkable object and the status of that read (the flags asked with are kept), the segment its
// geometry covers (a point item: both ends equal) and the items generated from it, which the generative toolbox
// searches.
#pragma once
#include <vector>

#include "KyrIDrawItem.h"
#include "KyrMathPoint2D.h"

class KyrDrawItemStandIn : public KyrIDrawItem {
    KyrDeclareClass;

public:
    explicit KyrDrawItemStandIn(const char* lateType);
    void* QueryOwnInterface(const KyrIID& iid) override;
    const char* GetLateType() const override { return _lateType; }

    // KyrIDrawItem
    HRESULT GetLinkableObject(KyrIDftLinkableObject_var& linkable) override;
    int IsDrawn() override;
    HRESULT GetLinkableObjectWithFlag(KyrIDftLinkableObject_var& linkable, unsigned char flag) override;
    // The elements given (S_OK, null ones included as given).
    HRESULT GetElements(KyrListValKyrBaseUnknown_var& answer) override;

    // Whether the geometry passes within the distance of the point.
    bool IsNear(const KyrMathPoint2D& point, double distance) const;

    int drawn = 0;
    KyrIDftLinkableObject_var linkable;
    HRESULT linkableStatus = S_OK;
    std::vector<unsigned char> flagsAsked;
    KyrMathPoint2D start, end;
    std::vector<KyrIDrawItem_var> generated;
    // The 3D elements the item was generated from.
    KyrListValKyrBaseUnknown_var elements;

private:
    const char* _lateType;
};
