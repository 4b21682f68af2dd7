// The host's standard implementation of elements with leaders, as a base of extensions: the extension (one per
// element) keeps the leaders it is given, each with its anchor (a KyrAnnLeaderAnchor holding the delta), its
// anchor symbol, and the element's two anchor-point settings.
#pragma once
#include <vector>

#include "KyrAnnLeaderAnchor.h"
#include "KyrIDftElementWithLeader.h"

class KyrEDftAnnEltWithLeaderExt : public KyrIDftElementWithLeader {
    KyrDeclareClass;

public:
    int GetNbLeader() override;
    KyrIDrwLeader_var GetLeader(int i) override;
    HRESULT AddLeader(KyrIDrwLeader_var leader) override;
    HRESULT RemoveLeader(int i) override;
    // The anchor point of a leader is its first point.
    HRESULT GetAnchorPoints(KyrListPtrKyrMathPoint2D& points) override;
    HRESULT GetAnchorPoint(int i, KyrMathPoint2D& point) override;
    HRESULT SetAnchorPointsSnapping(bool snapping) override;
    HRESULT GetAnchorPointsSnapping(bool& snapping) override;
    HRESULT SetExtendedLeaderAnchorPointsAvailability(unsigned char available) override;
    HRESULT GetExtendedLeaderAnchorPointsAvailability(unsigned char& available) override;
    HRESULT SetAnchorDelta(int i, double delta) override;
    HRESULT GetAnchorDelta(int i, double& delta) override;
    // Adds the distance to the anchor's delta.
    HRESULT SlideAlongLeader(int i, double distance) override;
    HRESULT SetAnchorSymbol(int i, int symbol) override;
    HRESULT GetAnchorSymbol(int i, int& symbol) override;
    // Colour 0, thickness 1, line type 1 for every leader.
    HRESULT GetLineProperties(int i, int& color, int& thickness, int& lineType) override;
    HRESULT GetSubSet(KyrListValKyrBaseUnknown_var& members) override;

private:
    struct Kept {
        KyrIDrwLeader_var leader;
        KyrSmartPtr<KyrAnnLeaderAnchor> anchor;
        int symbol = 0;
    };
    // The kept leader i of 1..n, or null.
    Kept* At(int i);

    std::vector<Kept> _leaders;
    bool _snapping = false;
    unsigned char _extended = 0;
};
