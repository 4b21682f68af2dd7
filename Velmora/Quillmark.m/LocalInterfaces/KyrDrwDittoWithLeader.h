// The leaders of a ditto: the leaders of its view's components whose owner is the ditto, in the order of the
// view's components. Adding a leader puts it in the view, owned by the ditto, subscribed and announced; removing
// one hands the first leader's geometry connection to the second.
#pragma once
#include "KyrIDrwEltWithLeader.h"
#include "KyrIView.h"

class KyrDrwDittoWithLeader : public KyrIDrwEltWithLeader {
    KyrDeclareClass;

public:
    // Leader i (from 1) of the ditto; null for i < 1 or past the count.
    KyrIDrwLeader_var GetLeader(int i) override;
    int GetNbLeader() override;
    void AddLeader(KyrIDrwLeader_var leader) override;
    // A new leader in the ditto's container, made a leader of the ditto; E_UNEXPECTED, with the new leader
    // deleted, when it could not be added.
    HRESULT AddLeader(int index, const KyrMathPoint2D& point, KyrSymbolType symbol, KyrIDrwLeader_var& leader) override;
    // Not implemented: reported, nothing removed.
    void RemoveLeader(int index) override;
    // Removes a leader of this ditto (another element's leader is refused).
    void RemoveLeader(KyrIDrwLeader_var leader) override;
    HRESULT SetExtendedLeaderAnchorPointsAvailability(unsigned char available) override;
    HRESULT GetExtendedLeaderAnchorPointsAvailability(unsigned char& available) override;
    // The placement point, then the corners, mid-sides and centre of the visualisation box, each with code 1.
    void GetLeaderAnchorPoints(KyrListPtrKyrMathPoint2D& points, KyrRawCollint& codes) override;
    KyrMathPoint2D GetLeaderAnchorPoint(int i) override;
    HRESULT GetAnchorDeltas(KyrRawColldouble& deltas) override;
    HRESULT GetAnchorDeltasAndVectors(KyrRawColldouble& deltas, KyrListPtrKyrMathDirection2D& vectors) override;
    HRESULT IsBlankingLeaderOnBBoxActive(unsigned char& active) override;

private:
    // The view holding the ditto's leaders; null after a report.
    KyrIView_var ContainerView();
    // Walks the view's leaders owned by the ditto; stops at the n-th (n > 0) or counts them all.
    KyrIDrwLeader_var Walk(const KyrIView_var& view, int n, int& count);
    // Adds the leader to the ditto; a negative status when it could not.
    HRESULT Add(const KyrIDrwLeader_var& leader);
    // Whether the leader is owned by this ditto.
    bool Owns(const KyrIDrwLeader_var& leader);
};
