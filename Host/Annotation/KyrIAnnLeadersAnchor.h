// The anchors of an annotation's leaders, numbered from 1.
#pragma once
#include "KyrAnnLeaderAnchor.h"
#include "KyrLists.h"

extern const KyrIID IID_KyrIAnnLeadersAnchor;

class KyrIAnnLeadersAnchor : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Appends the anchors (KyrAnnLeaderAnchor objects, or others) to the list.
    virtual HRESULT GetLeaderAnchorList(KyrListValKyrBaseUnknown_var& anchors) = 0;
    virtual HRESULT SetLeaderAnchor(int i, KyrAnnLeaderAnchor* anchor) = 0;
};
typedef KyrSmartPtr<KyrIAnnLeadersAnchor> KyrIAnnLeadersAnchor_var;
