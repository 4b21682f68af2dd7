/*
 * Gives a ditto leaders that are stored as components of its containing view and tied to it by
 * their owner element. Nothing is cached: counting, indexing and ownership checks read the view or
 * the leader afresh, so an index holds only until the view's components change. Creation goes
 * through Add, which aggregates, assigns the owner, subscribes and then announces the leader;
 * removal undoes the subscription before taking the leader out of the view. The anchor points come
 * from the ditto's placement and its display box.
 */
#include "KyrDrwDittoWithLeader.h"

#include "KyrAnnLeaderFactory.h"
#include "KyrAnnModelToolbox.h"
#include "KyrExtensionClass.h"
#include "KyrI2DDitto.h"
#include "KyrIDibVisu2DBE.h"
#include "KyrIDrwEltInView.h"
#include "KyrIDrwSubscriber.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrDrwDittoWithLeader");

KyrImplementExtension(KyrDrwDittoWithLeader, CacheExtension, KyrBaseUnknown, "DrwDetail");

// Null, after a failed check, when the ditto is in no view; callers test the result and need not
// report it again.
KyrIView_var KyrDrwDittoWithLeader::ContainerView() {
    KyrIDrwEltInView_var inView(GetImpl());
    if (!KyrCheckPointer(inView, KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrIView_var view = inView->GetView();
    if (!KyrCheckPointer(view, KYR_CHECK_NULL_HANDLER)) return nullptr;
    return view;
}

bool KyrDrwDittoWithLeader::Owns(const KyrIDrwLeader_var& leader) {
    KyrBaseUnknown_var owner;
    leader->GetOwnerElement(owner);
    return owner && owner->IsEqual(GetImpl());
}

// Returns the n-th leader owned by the ditto, counted from 1 in component order, with count
// holding the owned leaders met so far. For n = 2 it stops at the second one with count 2; for n =
// 0 nothing matches, so the whole list is walked and count is the total.
KyrIDrwLeader_var KyrDrwDittoWithLeader::Walk(const KyrIView_var& view, int n, int& count) {
    count = 0;
    // The leaders live in the view: every query walks its components.
    KyrListValKyrBaseUnknown_var components;
    view->ListComponents(nullptr, components);
    for (int i = 1; i <= components.Size(); ++i) {
        KyrIDrwLeader_var leader(components[i].get());
        if (!leader) {
            // The walk expects leaders: any other component is reported and passed over.
            KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
            continue;
        }
        if (!Owns(leader)) continue;
        if (++count == n) return leader;
    }
    return nullptr;
}

KyrIDrwLeader_var KyrDrwDittoWithLeader::GetLeader(int i) {
    // An index below 1 is refused before the walk, which would otherwise visit all components for
    // nothing.
    if (i < 1) return nullptr;
    KyrIView_var view = ContainerView();
    if (!view) return nullptr;
    int count = 0;
    return Walk(view, i, count);
}

int KyrDrwDittoWithLeader::GetNbLeader() {
    KyrIView_var view = ContainerView();
    if (!view) return 0;
    int count = 0;
    Walk(view, 0, count);
    return count;
}

// All interfaces are checked before the view is changed, so a leader lacking one is not left half
// added. The owner must be set before the leader is announced, since Owns and Walk recognise it by
// that alone.
HRESULT KyrDrwDittoWithLeader::Add(const KyrIDrwLeader_var& leader) {
    if (!KyrCheckPointer(leader, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIView_var view = ContainerView();
    if (!view) return E_UNEXPECTED;
    KyrIDrwSubscriber_var subscriber(leader.get());
    if (!KyrCheckPointer(subscriber, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecObject_var feature(GetImpl());
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // A leader the view refuses is not made the ditto's.
    if (!KyrCheckBool(SUCCEEDED(view->AddComponent(leader.get())), "")) return E_UNEXPECTED;
    leader->SetOwnerElement(GetImpl());
    subscriber->Subscribe();
    KyrAnnModelToolbox::ConnectME(leader.get());
    KyrAnnModelToolbox::DispatchCreate(leader.get());
    return S_OK;
}

// The status is dropped, so a caller sees a refusal only through the failed checks.
void KyrDrwDittoWithLeader::AddLeader(KyrIDrwLeader_var leader) {
    Add(leader);
}

// On success leader is the new leader. It is created in the ditto's own feature container, and
// ownership is read back after Add because Add does not check the result of SetOwnerElement.
HRESULT KyrDrwDittoWithLeader::AddLeader(int index, const KyrMathPoint2D& point, KyrSymbolType symbol,
                                         KyrIDrwLeader_var& leader) {
    KyrISpecObject_var feature(GetImpl());
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
    if (!KyrCheckPointer(container, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    leader = KyrAnnLeaderFactory::CreateLeader(container.get(), index, point.GetX(), point.GetY(), symbol);
    if (!KyrCheckPointer(leader, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // A leader that did not become the ditto's would be left an orphan: it is deleted again.
    if (FAILED(Add(leader)) || !Owns(leader)) {
        KyrAnnModelToolbox::DeleteSpec(leader.get());
        leader = nullptr;
        return E_UNEXPECTED;
    }
    return S_OK;
}

// Removal by index only reports a check and removes nothing; use the overload taking the leader.
void KyrDrwDittoWithLeader::RemoveLeader(int) {
    KyrReportInternalCheck("", "Not yet implemented", kyrCheckSource, __LINE__);
}

void KyrDrwDittoWithLeader::RemoveLeader(KyrIDrwLeader_var leader) {
    if (!KyrCheckPointer(leader, KYR_CHECK_NULL_HANDLER)) return;
    KyrIView_var view = ContainerView();
    if (!view) return;
    // Only a leader of this ditto is its to remove.
    if (!KyrCheckBool(Owns(leader), "")) return;
    const int n = GetNbLeader();
    // The connection moves only if other leaders remain and the first one is leaving. With leaders
    // A and B, removing A passes its connection to B; removing B, or a lone A, moves nothing.
    if (n > 1 && leader->IsEqual(GetLeader(1).get())) {
        // The first leader carries the geometry connection of the ditto's leaders: the second one takes it.
        KyrBaseUnknown_var connection;
        if (KyrAnnModelToolbox::GetGeometryConnection(leader.get(), connection) == S_OK) {
            if (!KyrCheckBool(SUCCEEDED(KyrAnnModelToolbox::SetGeometryConnection(leader.get(), nullptr)), "")) return;
            // Index 2 is still right here because the first leader leaves the view only at the end
            // of the method.
            KyrIDrwLeader_var second = GetLeader(2);
            if (!KyrCheckBool(SUCCEEDED(KyrAnnModelToolbox::SetGeometryConnection(second.get(), connection.get())), ""))
                return;
        }
    }
    KyrIDrwSubscriber_var subscriber(leader.get());
    if (!KyrCheckPointer(subscriber, KYR_CHECK_NULL_HANDLER)) return;
    // The deletion is dispatched while the leader is still a component of the view;
    // RemoveComponent comes last.
    subscriber->Unsubscribe();
    KyrAnnModelToolbox::DispatchDelete(leader.get());
    view->RemoveComponent(leader.get());
}

HRESULT KyrDrwDittoWithLeader::SetExtendedLeaderAnchorPointsAvailability(unsigned char) {
    return E_NOTIMPL;
}

HRESULT KyrDrwDittoWithLeader::GetExtendedLeaderAnchorPointsAvailability(unsigned char& available) {
    available = 0;
    return E_NOTIMPL;
}

// Appends to both lists in step, one code 1 per point. The points are allocated here and belong to
// the caller, who frees them with KyrFreePoints. With a readable placement and box there are 10
// points; without the box only the placement point remains.
void KyrDrwDittoWithLeader::GetLeaderAnchorPoints(KyrListPtrKyrMathPoint2D& points, KyrRawCollint& codes) {
    if (KyrI2DDitto_var ditto{GetImpl()}) {
        // The translation of the placement is the ditto's own anchor point; a placement that cannot be read gives
        // none.
        double placement[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        if (SUCCEEDED(ditto->GetPlacement(placement))) {
            points.Append(new KyrMathPoint2D(placement[4], placement[5]));
            codes.Append(1);
        }
    }
    KyrIDibVisu2DBE_var visu(GetImpl());
    if (!KyrCheckPointer(visu, KYR_CHECK_NULL_HANDLER)) return;
    int dimension = 2;
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    // GetBox signals success with 0, and a box that is neither 2D nor 3D adds no points.
    if (visu->GetBox(dimension, a, b, c, d) != 0 || (dimension != 2 && dimension != 3)) return;
    const float mx = (a + b) * 0.5f;
    const float my = (c + d) * 0.5f;
    // Here a and b bound x, c and d bound y. For a = 0, b = 10, c = 0, d = 4 the middle is (5, 2)
    // and the points are (0,0), (0,4), (10,4), (10,0), (0,2), (5,2), (5,4), (10,2), (5,0). The
    // order matters, since callers pick a point by index.
    const float box[9][2] = {{a, c}, {a, d}, {b, d}, {b, c}, {a, my}, {mx, my}, {mx, d}, {b, my}, {mx, c}};
    for (const auto& corner : box) {
        points.Append(new KyrMathPoint2D(corner[0], corner[1]));
        codes.Append(1);
    }
}

// Index 1 is the placement point when the placement can be read, so the first box corner is then
// 2, otherwise 1. An index out of range gives (0, 0), which cannot be told from a real point
// there.
KyrMathPoint2D KyrDrwDittoWithLeader::GetLeaderAnchorPoint(int i) {
    KyrListPtrKyrMathPoint2D points;
    KyrRawCollint codes;
    GetLeaderAnchorPoints(points, codes);
    KyrMathPoint2D point(0.0, 0.0);
    // The point is copied before the list is freed.
    if (i >= 1 && i <= points.Size()) point = *points[i];
    KyrFreePoints(points);
    return point;
}

HRESULT KyrDrwDittoWithLeader::GetAnchorDeltas(KyrRawColldouble&) {
    return E_NOTIMPL;
}

HRESULT KyrDrwDittoWithLeader::GetAnchorDeltasAndVectors(KyrRawColldouble&, KyrListPtrKyrMathDirection2D&) {
    return E_NOTIMPL;
}

// The flag is cleared even though the call is not implemented, so a caller ignoring the status
// reads no blanking.
HRESULT KyrDrwDittoWithLeader::IsBlankingLeaderOnBBoxActive(unsigned char& active) {
    active = 0;
    return E_NOTIMPL;
}
