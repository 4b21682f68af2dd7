/*
 * Moves a leader by applying a 2D transformation to its points, rebuilding the leader after the
 * points that moved and sending one modification notice at the end. BeforeMove and AfterMove
 * answer E_NOTIMPL, and no movable objects are listed.
 */
#include "KyrEDrwLeaderMove2D.h"

#include "KyrAnnModelToolbox.h"
#include "KyrDibTolerances.h"
#include "KyrDrwPointRelease.h"
#include "KyrIDrwLeader.h"
#include "KyrISpecObject.h"
#include "KyrKeySetDraftCatalog.h"

KyrImplementClass(KyrEDrwLeaderMove2D, CacheExtension, KyrBaseUnknown, DrwLeader);

namespace {
// What the leader's tail is attached to follows the moved point; the leader is built again.
void Reattach(KyrIDrwLeader* leader, KyrBaseUnknown* feature) {
    KyrIDrwLeaderAttachment_var tail = leader->GetTailAttachment();
    if (!tail) return;
    tail->Refresh();
    KyrISpecObject_var spec(feature);
    if (spec) spec->Build();
}
}  // namespace

HRESULT KyrEDrwLeaderMove2D::BeforeMove() {
    return E_NOTIMPL;
}

void KyrEDrwLeaderMove2D::Move(const KyrMathTransformation2D& t) {
    KyrIDrwLeader_var leader(this);
    if (!leader) return;
    KyrListPtrKyrMathPoint2D points;
    leader->GetPoints(points);
    const int n = points.Size();
    if (n > 0) {
        const double tolerance = GetDibTolerance(1);
        for (int i = 1; i <= n; ++i) {
            if (!points[i]) continue;
            const KyrMathPoint2D moved = t * *points[i];
            if (i == 1) {
                // Point 1 is measured against the position the leader gives at this moment; later
                // points are measured against the list read at the start.
                double x = 0.0, y = 0.0;
                leader->GetPoint(1, x, y);
                if (moved.DistanceTo(KyrMathPoint2D(x, y)) < tolerance) continue;
                // A point 1 that is not free keeps its place, but the tail is still refreshed and
                // the leader built.
                if (KyrDrwIsPointFree(GetImpl(), KyrKeySetDraftCatalog::GetKeyDrwLeaderPointAssoc()))
                    leader->SetPoint(1, moved.GetX(), moved.GetY());
            } else {
                if (moved.DistanceTo(*points[i]) < tolerance) continue;
                leader->SetPoint(i, moved.GetX(), moved.GetY());
            }
            Reattach(leader, GetImpl());
        }
        KyrAnnModelToolbox::DispatchModify(this);
    }
    // The listed points are freed here, so the loop must not return early.
    KyrFreePoints(points);
}

HRESULT KyrEDrwLeaderMove2D::AfterMove() {
    return E_NOTIMPL;
}

KyrListValKyrBaseUnknown_var KyrEDrwLeaderMove2D::GetMovable() {
    return KyrListValKyrBaseUnknown_var();
}
