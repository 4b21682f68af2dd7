/*
 * Stores leader anchors in a vector whose slot i - 1 belongs to leader i, and lists them once the
 * type's hook has given a positive kind.
 */
#include "KyrAnnLeadersAnchorAdapt.h"

#include "KyrAnnLeaderAnchor.h"

KyrImplementClass(KyrAnnLeadersAnchorAdapt, CacheExtension, KyrBaseUnknown, KyrNull);

HRESULT KyrAnnLeadersAnchorAdapt::SetLeaderAnchor(int i, KyrAnnLeaderAnchor* anchor) {
    if (i < 1 || !anchor) return E_INVALIDARG;
    // Grows only, and skipped numbers become null slots: setting anchor 3 first gives three slots,
    // the first two null, which the listing passes over.
    if (static_cast<size_t>(i) > _anchors.size()) _anchors.resize(i);
    _anchors[i - 1] = anchor;
    return S_OK;
}

KyrAnnLeaderAnchor* KyrAnnLeadersAnchorAdapt::GetLeaderAnchor(int i) {
    return i >= 1 && static_cast<size_t>(i) <= _anchors.size() ? _anchors[i - 1].get() : nullptr;
}

HRESULT KyrAnnLeadersAnchorAdapt::GetLeaderAnchorList(KyrListValKyrBaseUnknown_var& anchors) {
    int kind = 0;
    if (FAILED(GetLeadersAnchorKind(kind)) || kind <= 0) return E_FAIL;
    for (auto& anchor : _anchors)
        if (anchor) anchors.Append(KyrBaseUnknown_var(static_cast<KyrBaseUnknown*>(anchor.get())));
    return S_OK;
}

int KyrAnnLeadersAnchorAdapt::GetAnnVersion() {
    return 0;
}
