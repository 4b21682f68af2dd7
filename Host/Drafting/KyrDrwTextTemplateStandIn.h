// The host's text templates, attached per session to "DrwText": whether a text is a template, its links and the
// status of their listing, kept in a record per text that tests set. A link is a small object of one type key
// whose read may fail.
#pragma once
#include <string>
#include <vector>

#include "KyrIDrwTextTemplate.h"

struct KyrDrwTextTemplateRecord {
    int isTemplate = 0;
    HRESULT linksStatus = S_OK;
    struct Link {
        std::string typeKey;
        HRESULT keyStatus = S_OK;
    };
    std::vector<Link> links;
};

class KyrDrwTextTemplateStandIn : public KyrIDrwTextTemplate {
    KyrDeclareClass;

public:
    static HRESULT Attach();
    static KyrDrwTextTemplateRecord& Of(KyrBaseUnknown* text);

    int IsTemplate() override;
    HRESULT GetLinks(KyrListValKyrBaseUnknown_var& links) override;
};
