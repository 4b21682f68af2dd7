// Parameter links copied as local references: a link whose kind no longer matches where its parameter is
// loses its parameter.
#pragma once
#include "KyrIDrwForLocalRef.h"

class KyrEDrwParmLinkForLocalRef : public KyrIDrwForLocalRef {
public:
    HRESULT AdjustForLocalRef() override;
    // Whether the link must point into another document.
    virtual bool ExpectsExternalLink() = 0;
};

// External and self links: their parameter is in another document.
class KyrEDrwParmExtLinkForLocalRef : public KyrEDrwParmLinkForLocalRef {
    KyrDeclareClass;

public:
    bool ExpectsExternalLink() override { return true; }
};

// Internal links: their parameter is in the same document.
class KyrEDrwParmIntLinkForLocalRef : public KyrEDrwParmLinkForLocalRef {
    KyrDeclareClass;

public:
    bool ExpectsExternalLink() override { return false; }
};
