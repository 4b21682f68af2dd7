// A 2D symbol's published geometry ("PublishedShape"): the line of its template, and the mapping of its points
// into the coordinates of its view.
#pragma once
#include "KyrITechnoLink.h"

class KyrEAnn2DSymbolTechnoLink : public KyrITechnoLink {
    KyrDeclareClass;

public:
    HRESULT GetPublishedName(wchar_t*& name) override;
    HRESULT GetPublishedNameOf(KyrBaseUnknown* published, wchar_t*& name) override;
    // A line from the template line's first point to its second, named, asked for the interface; only names that
    // begin with "PublishedShape" are published.
    HRESULT GetPublishedGeometry(const wchar_t* name, const KyrIID& iid, void** geometry) override;
    // Both points through the symbol's placement, then, in a view, by the view's origin and angle taken back.
    HRESULT MapPoints(KyrMathPoint2D& first, KyrMathPoint2D& second) override;
};
