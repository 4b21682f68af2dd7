/*
 * Turns the link template types of a catalog object into a single keyword of type String.
 * JoinMemberTypes prepares such a text for a list of objects: it splits each member's own text
 * into names and joins the names again. Both directions use kSeparator, so a joined text can
 * itself be split by the next level up.
 */
#include "KyrEAnnDftCatalogIntegration.h"

#include "KyrDibStrToolbox.h"
#include "KyrMsgCatalog.h"

const char* const KyrEAnnDftCatalogIntegration::kSeparator = " ; ";

HRESULT KyrEAnnDftCatalogIntegration::GetKeywords(KyrListValKyrDftCLGKeyword& keywords) {
    keywords.RemoveAll();
    KyrUnicodeString types;
    // An empty or failed text adds no keyword, and the list goes back empty with S_OK.
    if (GetLinkTemplateTypes(types) == S_OK && !types.IsEmpty()) {
        KyrDftCLGKeyword keyword;
        keyword.name = KyrMsgCatalog::BuildMessage("KyrAnnAttributes", "TTKeywordName", nullptr, 0, KyrUnicodeString());
        keyword.type = KyrUnicodeString("String");
        keyword.value = types;
        keywords.Append(keyword);
    }
    return S_OK;
}

HRESULT KyrEAnnDftCatalogIntegration::Join(const KyrListValKyrUnicodeString& names, KyrUnicodeString& types) {
    std::string joined;
    // The list counts from 1, and the separator goes before each name but the first: A and B give
    // "A ; B". Duplicates are kept.
    for (int i = 1; i <= names.Size(); ++i) {
        if (i > 1) joined += kSeparator;
        joined += names[i].str();
    }
    types = KyrUnicodeString(joined);
    return joined.empty() ? S_FALSE : S_OK;
}

void KyrEAnnDftCatalogIntegration::CollectMemberTypes(const KyrListValKyrBaseUnknown_var& objects,
                                                      KyrListValKyrUnicodeString& names) {
    for (int i = 1; i <= objects.Size(); ++i) {
        KyrIDifLinkTemplateType_var member(objects[i].get());
        if (!member) continue;
        KyrUnicodeString text;
        member->GetLinkTemplateTypes(text);
        if (!text.IsEmpty()) KyrDibStrToolbox::ExplodeString(text, KyrUnicodeString(kSeparator), names, 1);
    }
}

HRESULT KyrEAnnDftCatalogIntegration::JoinMemberTypes(const KyrListValKyrBaseUnknown_var& objects,
                                                      KyrUnicodeString& types) {
    KyrListValKyrUnicodeString names;
    CollectMemberTypes(objects, names);
    return Join(names, types);
}
