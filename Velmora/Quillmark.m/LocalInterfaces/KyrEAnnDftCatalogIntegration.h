// What the catalogue-integration extensions of publishable drafting objects (labels and callout symbols, tables,
// texts) share: the keywords, made from the object's own link template types, and the union of the link template
// types of member objects.
#pragma once
#include "KyrIDftCatalogIntegration.h"
#include "KyrIDifLinkTemplateType.h"
#include "KyrLists.h"

class KyrEAnnDftCatalogIntegration : public KyrIDftCatalogIntegration, public KyrIDifLinkTemplateType {
public:
    // One keyword "String" holding the link template types, when they are exactly S_OK and not empty; S_OK always.
    HRESULT GetKeywords(KyrListValKyrDftCLGKeyword& keywords) override;
    // The types of the object (both interfaces answer this one operation).
    HRESULT GetLinkTemplateTypes(KyrUnicodeString& types) override = 0;

    // The separator of the names in a link-template-type text.
    static const char* const kSeparator;
    // The names, joined with the separator: S_OK, or S_FALSE for an empty text.
    static HRESULT Join(const KyrListValKyrUnicodeString& names, KyrUnicodeString& types);
    // The names of the link template types of the objects, in order: each object answering KyrIDifLinkTemplateType
    // with a text that is not empty gives the text's parts (repeated names kept).
    static void CollectMemberTypes(const KyrListValKyrBaseUnknown_var& objects, KyrListValKyrUnicodeString& names);
    // Those names joined: S_OK, or S_FALSE for none.
    static HRESULT JoinMemberTypes(const KyrListValKyrBaseUnknown_var& objects, KyrUnicodeString& types);
};
