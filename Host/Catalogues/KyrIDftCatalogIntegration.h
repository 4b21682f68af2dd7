// What the drafting catalogue asks of an object it publishes: the keywords that describe it, then its link
// template types.
#pragma once
#include "KyrDftCLGKeyword.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftCatalogIntegration;

class KyrIDftCatalogIntegration : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetKeywords(KyrListValKyrDftCLGKeyword& keywords) = 0;
    virtual HRESULT GetLinkTemplateTypes(KyrUnicodeString& types) = 0;
};
typedef KyrSmartPtr<KyrIDftCatalogIntegration> KyrIDftCatalogIntegration_var;
