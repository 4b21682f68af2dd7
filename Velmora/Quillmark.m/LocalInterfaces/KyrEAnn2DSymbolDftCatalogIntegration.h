// A label or callout symbol as a publishable catalogue object: the link template types of its members.
#pragma once
#include "KyrEAnnDftCatalogIntegration.h"

class KyrEAnn2DSymbolDftCatalogIntegration : public KyrEAnnDftCatalogIntegration {
    KyrDeclareClass;

public:
    HRESULT GetLinkTemplateTypes(KyrUnicodeString& types) override;
};
