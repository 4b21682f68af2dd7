// A text as a publishable catalogue object: the display names of the link types of its template's links, each
// named once.
#pragma once
#include "KyrEAnnDftCatalogIntegration.h"

class KyrEDrwTextDftCatalogIntegration : public KyrEAnnDftCatalogIntegration {
    KyrDeclareClass;

public:
    HRESULT GetLinkTemplateTypes(KyrUnicodeString& types) override;
};
