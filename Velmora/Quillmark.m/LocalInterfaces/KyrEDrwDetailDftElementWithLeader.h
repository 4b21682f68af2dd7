// A ditto as an element with leaders of the drafting modeler: the host's standard elements with leaders, except
// the anchor settings, deltas, sliding and anchor symbols, which a ditto does not offer.
#pragma once
#include "KyrEDftAnnEltWithLeaderExt.h"

class KyrEDrwDetailDftElementWithLeader : public KyrEDftAnnEltWithLeaderExt {
    KyrDeclareClass;

public:
    HRESULT SetAnchorPointsSnapping(bool snapping) override;
    HRESULT GetAnchorPointsSnapping(bool& snapping) override;
    HRESULT SetExtendedLeaderAnchorPointsAvailability(unsigned char available) override;
    HRESULT GetExtendedLeaderAnchorPointsAvailability(unsigned char& available) override;
    HRESULT SetAnchorDelta(int i, double delta) override;
    HRESULT GetAnchorDelta(int i, double& delta) override;
    HRESULT SlideAlongLeader(int i, double distance) override;
    HRESULT SetAnchorSymbol(int i, int symbol) override;
    HRESULT GetAnchorSymbol(int i, int& symbol) override;
};
