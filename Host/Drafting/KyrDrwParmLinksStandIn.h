// The host's parameter links of drafting texts, attached per session on a late type: the text answers its links
// (KyrIDrwParmLinks) and is their mediator (KyrIDrwParmLinksMediator). What they hold is a record per text that
// tests set and read.
#pragma once
#include <vector>

#include "KyrIDrwParmLinks.h"
#include "KyrIDrwParmLinksMediator.h"

struct KyrDrwParmLinksContents {
    std::vector<KyrIDrwParmLink_var> links;    // the text's links, in order
    HRESULT linksStatus = S_OK;                // the answer of GetParmLinks; a negative one appends nothing
    std::vector<KyrIDrwParmLink_var> handed;   // taken by the mediator, not yet updated
    std::vector<KyrIDrwParmLink_var> updated;  // updated by the mediator, in order
    HRESULT updateStatus = S_OK;               // the answer of UpdateLinks (a negative one updates nothing)
};

class KyrDrwParmLinksStandIn : public KyrIDrwParmLinks, public KyrIDrwParmLinksMediator {
    KyrDeclareClass;

public:
    // Attaches KyrIDrwParmLinks, and KyrIDrwParmLinksMediator when mediator is set, to the late type.
    static HRESULT Attach(const char* lateType, bool mediator = true);

    HRESULT GetParmLinks(KyrListValKyrBaseUnknown_var& links) override;
    HRESULT AddLinkToUpdate(const KyrIDrwParmLink_var& link) override;
    HRESULT UpdateLinks() override;
};

// The record of a text (made on first use).
KyrDrwParmLinksContents& KyrDrwParmLinksOf(KyrBaseUnknown* text);
