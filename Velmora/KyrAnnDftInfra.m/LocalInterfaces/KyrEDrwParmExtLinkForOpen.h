// The links of external and self parameter links that the host resolves when a document is opened.
#pragma once
#include "KyrIDftExternalLinkForOpen.h"

class KyrEDrwParmExtLinkForOpen : public KyrIDftExternalLinkForOpen {
    KyrDeclareClass;

public:
    // One key, the external-link key, with flag 0.
    HRESULT GetExternalLinks(KyrISpecAttrAccess*& attributes, KyrISpecAttrKey**& keys, int& count,
                             unsigned char& flag) override;
};
