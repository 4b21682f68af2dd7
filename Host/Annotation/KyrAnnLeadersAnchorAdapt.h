// The host's anchors of an annotation's leaders, numbered from 1. Each annotation type supplies the kind of
// annotation it is, which decides how the anchors are listed.
#pragma once
#include <vector>

#include "KyrIAnnLeadersAnchor.h"

class KyrAnnLeadersAnchorAdapt : public KyrIAnnLeadersAnchor {
    KyrDeclareClass;

public:
    HRESULT SetLeaderAnchor(int i, KyrAnnLeaderAnchor* anchor) override;
    // The anchor of leader i (no reference added); null outside.
    virtual KyrAnnLeaderAnchor* GetLeaderAnchor(int i);
    // Appends the anchors set so far; E_FAIL when the type gives no kind.
    HRESULT GetLeaderAnchorList(KyrListValKyrBaseUnknown_var& anchors) override;
    // The hook of the annotation type.
    virtual HRESULT GetLeadersAnchorKind(int& kind) = 0;

protected:
    virtual int GetAnnVersion();

private:
    std::vector<KyrSmartPtr<KyrAnnLeaderAnchor>> _anchors;
};
