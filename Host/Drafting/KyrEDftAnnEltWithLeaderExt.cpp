/*
 * Keeps an element's leaders in one vector, each entry holding the leader, its own anchor and a
 * symbol number. Indexed calls go through At, which turns a 1-based index into an entry or null,
 * and a null becomes E_INVALIDARG, or a null leader from GetLeader. Anchor points are read from
 * the leaders at each call, while deltas and symbols are kept here. The snapping and availability
 * settings are stored and handed back without affecting the other methods.
 */
#include "KyrEDftAnnEltWithLeaderExt.h"

KyrImplementClass(KyrEDftAnnEltWithLeaderExt, Implementation, KyrBaseUnknown, KyrNull);

KyrEDftAnnEltWithLeaderExt::Kept* KyrEDftAnnEltWithLeaderExt::At(int i) {
    // With three leaders, 1 gives slot 0 and 3 gives slot 2, while 0 and 4 give null. The pointer
    // goes straight into the vector, so it must not be held across AddLeader or RemoveLeader.
    return i >= 1 && i <= static_cast<int>(_leaders.size()) ? &_leaders[i - 1] : nullptr;
}

int KyrEDftAnnEltWithLeaderExt::GetNbLeader() {
    return static_cast<int>(_leaders.size());
}

KyrIDrwLeader_var KyrEDftAnnEltWithLeaderExt::GetLeader(int i) {
    Kept* kept = At(i);
    return kept ? kept->leader : nullptr;
}

HRESULT KyrEDftAnnEltWithLeaderExt::AddLeader(KyrIDrwLeader_var leader) {
    if (!leader) return E_INVALIDARG;
    // The new leader takes the highest index and starts with delta 0 and symbol 0. Adding the same
    // leader twice makes two entries with separate anchors.
    _leaders.push_back({leader, KyrAdopt(new KyrAnnLeaderAnchor(0.0)), 0});
    return S_OK;
}

HRESULT KyrEDftAnnEltWithLeaderExt::RemoveLeader(int i) {
    if (!At(i)) return E_INVALIDARG;
    // Later leaders move down by one: after removing 2 of 3, the former leader 3 answers to index
    // 2.
    _leaders.erase(_leaders.begin() + (i - 1));
    return S_OK;
}

HRESULT KyrEDftAnnEltWithLeaderExt::GetAnchorPoints(KyrListPtrKyrMathPoint2D& points) {
    for (int i = 1; i <= GetNbLeader(); ++i) {
        KyrMathPoint2D point(0.0, 0.0);
        GetAnchorPoint(i, point);
        // The list stores pointers, so each point is copied to the heap to outlive this pass of
        // the loop. Nothing here deletes the copies, and entries already in the list stay.
        points.Append(new KyrMathPoint2D(point));
    }
    return S_OK;
}

HRESULT KyrEDftAnnEltWithLeaderExt::GetAnchorPoint(int i, KyrMathPoint2D& point) {
    Kept* kept = At(i);
    if (!kept) return E_INVALIDARG;
    double x = 0.0, y = 0.0;
    // A leader without points keeps the zeros and still answers S_OK.
    if (kept->leader->GetNbPoint() >= 1) kept->leader->GetPoint(1, x, y);
    point = KyrMathPoint2D(x, y);
    return S_OK;
}

HRESULT KyrEDftAnnEltWithLeaderExt::SetAnchorPointsSnapping(bool snapping) {
    _snapping = snapping;
    return S_OK;
}

HRESULT KyrEDftAnnEltWithLeaderExt::GetAnchorPointsSnapping(bool& snapping) {
    snapping = _snapping;
    return S_OK;
}

HRESULT KyrEDftAnnEltWithLeaderExt::SetExtendedLeaderAnchorPointsAvailability(unsigned char available) {
    _extended = available;
    return S_OK;
}

HRESULT KyrEDftAnnEltWithLeaderExt::GetExtendedLeaderAnchorPointsAvailability(unsigned char& available) {
    available = _extended;
    return S_OK;
}

HRESULT KyrEDftAnnEltWithLeaderExt::SetAnchorDelta(int i, double delta) {
    Kept* kept = At(i);
    if (!kept) return E_INVALIDARG;
    kept->anchor->SetDelta(delta);
    return S_OK;
}

HRESULT KyrEDftAnnEltWithLeaderExt::GetAnchorDelta(int i, double& delta) {
    Kept* kept = At(i);
    if (!kept) return E_INVALIDARG;
    delta = kept->anchor->GetDelta();
    return S_OK;
}

HRESULT KyrEDftAnnEltWithLeaderExt::SlideAlongLeader(int i, double distance) {
    Kept* kept = At(i);
    if (!kept) return E_INVALIDARG;
    // The distance is relative and signed: a delta of 2.0 slid by 0.5 becomes 2.5, and by -0.5
    // becomes 1.5.
    kept->anchor->SetDelta(kept->anchor->GetDelta() + distance);
    return S_OK;
}

HRESULT KyrEDftAnnEltWithLeaderExt::SetAnchorSymbol(int i, int symbol) {
    Kept* kept = At(i);
    if (!kept) return E_INVALIDARG;
    kept->symbol = symbol;
    return S_OK;
}

HRESULT KyrEDftAnnEltWithLeaderExt::GetAnchorSymbol(int i, int& symbol) {
    Kept* kept = At(i);
    if (!kept) return E_INVALIDARG;
    symbol = kept->symbol;
    return S_OK;
}

HRESULT KyrEDftAnnEltWithLeaderExt::GetLineProperties(int i, int& color, int& thickness, int& lineType) {
    if (!At(i)) return E_INVALIDARG;
    color = 0;
    thickness = 1;
    lineType = 1;
    return S_OK;
}

HRESULT KyrEDftAnnEltWithLeaderExt::GetSubSet(KyrListValKyrBaseUnknown_var& members) {
    for (const Kept& kept : _leaders) members.Append(KyrBaseUnknown_var(kept.leader.get()));
    return S_OK;
}
