#include "KyrAnnLeaderAnchor.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrELgcAnnEditing.h"
#include "KyrExtensionClass.h"
#include "KyrI2DGeoVisu.h"
#include "KyrIAnnLeadersAnchor.h"
#include "KyrILgcText.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrLgcAnnAnnotation.h"
#include "KyrLgcTextPoints.h"

KyrCheckSource("Velmora\\KyrAnnLgcAnnot.m\\src\\KyrELgcAnnEltWithLeader");

KyrImplementExtension(KyrELgcAnnEltWithLeader, CacheExtension, KyrBaseUnknown, "DrwSimpleText", "DrwGDT");

namespace {
KyrISpecAttrKey* LeaderList() {
    return KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentLeaderList();
}
}  // namespace

KyrIDrwLeader_var KyrELgcAnnEltWithLeader::GetLeader(int index) {
    KyrISpecAttrAccess_var access(GetImpl());
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    if (index < 1 || index > GetNbLeader() || !access->IsValuated(LeaderList())) return nullptr;
    KyrISpecObject_var leader = KyrAdopt(access->GetSpecObject(LeaderList(), index));
    return KyrIDrwLeader_var(leader.get());
}

int KyrELgcAnnEltWithLeader::GetNbLeader() {
    KyrISpecAttrAccess_var access(GetImpl());
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return 0;
    return access->GetListSize(LeaderList());
}

void KyrELgcAnnEltWithLeader::AddLeader(KyrIDrwLeader_var) {
    KyrLgcRefuse("AddLeader is not supported anymore");
}

HRESULT KyrELgcAnnEltWithLeader::AddLeader(int, const KyrMathPoint2D&, KyrSymbolType, KyrIDrwLeader_var&) {
    KyrLgcRefuse("AddLeader is not supported anymore");
    return E_NOTIMPL;
}

void KyrELgcAnnEltWithLeader::RemoveLeader(int) {
    KyrLgcRefuse("RemoveLeader is not supported anymore");
}

void KyrELgcAnnEltWithLeader::RemoveLeader(KyrIDrwLeader_var) {
    KyrLgcRefuse("RemoveLeader is not supported anymore");
}

HRESULT KyrELgcAnnEltWithLeader::SetExtendedLeaderAnchorPointsAvailability(unsigned char) {
    return E_NOTIMPL;
}

HRESULT KyrELgcAnnEltWithLeader::GetExtendedLeaderAnchorPointsAvailability(unsigned char&) {
    return E_NOTIMPL;
}

void KyrELgcAnnEltWithLeader::GetLeaderAnchorPoints(KyrListPtrKyrMathPoint2D& points, KyrRawCollint& codes) {
    KyrBaseUnknown* feature = GetImpl();
    KyrILgcText_var text = KyrLgcTextOf(feature);
    if (!text) return;
    // Building the 2D representation brings the legacy text's display data up to date.
    KyrI2DGeoVisu_var visu(feature);
    if (visu) {
        if (KyrRep* rep = visu->BuildRep()) rep->Destroy();
    }
    KyrAppendLgcTextPoints(feature, text, points, codes);
}

KyrMathPoint2D KyrELgcAnnEltWithLeader::GetLeaderAnchorPoint(int index) {
    KyrListPtrKyrMathPoint2D points;
    KyrRawCollint codes;
    GetLeaderAnchorPoints(points, codes);
    KyrMathPoint2D answer(0.0, 0.0);
    if (index >= 1 && index <= points.Size()) answer = *points[index];
    for (int i = points.Size(); i >= 1; --i) delete points[i];
    return answer;
}

HRESULT KyrELgcAnnEltWithLeader::GetAnchorDeltas(KyrRawColldouble& deltas) {
    KyrIAnnLeadersAnchor_var anchors(GetImpl());
    if (!KyrCheckPointer(anchors.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrListValKyrBaseUnknown_var list;
    if (!KyrCheckBool(SUCCEEDED(anchors->GetLeaderAnchorList(list)), "")) return E_UNEXPECTED;
    for (int i = 1; i <= list.Size(); ++i)
        if (auto* anchor = static_cast<KyrAnnLeaderAnchor*>(KyrSysDynamicCast(list[i], "KyrAnnLeaderAnchor")))
            deltas.Append(anchor->GetDelta());
    return S_OK;
}

HRESULT KyrELgcAnnEltWithLeader::GetAnchorDeltasAndVectors(KyrRawColldouble&, KyrListPtrKyrMathDirection2D&) {
    return E_NOTIMPL;
}

HRESULT KyrELgcAnnEltWithLeader::IsBlankingLeaderOnBBoxActive(unsigned char&) {
    return E_NOTIMPL;
}
