// The host's labels and callout symbols ("DrwAnnLabel", "AnnCalloutSymbol"), attached per session: their members
// (KyrIAnnSet) and the status of the listing are a record per label that tests set.
#pragma once
#include <vector>

#include "KyrIAnnSet.h"

struct KyrAnnLabelRecord {
    HRESULT membersStatus = S_OK;
    std::vector<KyrBaseUnknown_var> members;
};

class KyrAnnLabelStandIn : public KyrIAnnSet {
    KyrDeclareClass;

public:
    static HRESULT Attach();
    static KyrAnnLabelRecord& Of(KyrBaseUnknown* label);

    // Appends the element to the label's members.
    HRESULT AddElement(KyrBaseUnknown* element) override;
    HRESULT GetMembers(KyrListValKyrBaseUnknown_var& members) override;
};
