// A table as a publishable catalogue object: the link template types of the objects it holds.
#pragma once
#include "KyrEAnnDftCatalogIntegration.h"

class KyrEDrwTableDftCatalogIntegration : public KyrEAnnDftCatalogIntegration {
    KyrDeclareClass;

public:
    HRESULT GetLinkTemplateTypes(KyrUnicodeString& types) override;
};
