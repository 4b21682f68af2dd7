/*
 * Builds the list of type names that the links of a text template refer to. GetLinkTemplateTypes
 * turns each distinct link key into a display name through the type dictionary, gathers the names
 * in link order and gives them to Join. One unreadable link makes the whole call fail, before
 * types is passed on.
 */
#include "KyrEDrwTextDftCatalogIntegration.h"

#include <set>
#include <string>

#include "KyrExtensionClass.h"
#include "KyrGlobalFunctions.h"
#include "KyrIDrwTextTemplate.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEDrwTextDftCatalogIntegration");

KyrImplementExtension(KyrEDrwTextDftCatalogIntegration, CacheExtension, KyrBaseUnknown, "DrwText");

namespace {
bool Holds(const KyrListValKyrUnicodeString& names, const std::string& name) {
    // These lists count from 1, so the last index is Size() itself.
    for (int i = 1; i <= names.Size(); ++i)
        if (names[i].str() == name) return true;
    return false;
}
}  // namespace

HRESULT KyrEDrwTextDftCatalogIntegration::GetLinkTemplateTypes(KyrUnicodeString& types) {
    KyrIDrwTextTemplate_var text(GetImpl());
    // A text that is no template is an ordinary case: S_FALSE, with no report.
    if (!text || !text->IsTemplate()) return S_FALSE;
    KyrITypeDictionary_var dictionary = KyrGlobalFunctions::GetTypeDictionary();
    if (!dictionary) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    KyrListValKyrBaseUnknown_var links;
    if (FAILED(text->GetLinks(links))) {
        KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "", kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    std::set<std::string> seen;
    KyrListValKyrUnicodeString names;
    for (int i = 1; i <= links.Size(); ++i) {
        KyrIDrwTextTemplateLink_var link(links[i].get());
        KyrOmxKeyString key;
        if (!link || FAILED(link->GetLinkTypeKey(key))) {
            KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "", kyrCheckSource, __LINE__);
            return E_UNEXPECTED;
        }
        // insert reports false in second for a key met before, which saves a repeated lookup.
        if (!seen.insert(key.CastToCharPtr()).second) continue;
        // The type's own display text; the key itself when the dictionary does not know it.
        std::string name = key.CastToCharPtr();
        KyrIType_var type;
        if (SUCCEEDED(dictionary->FindType(key.CastToCharPtr(), type)) && type) name = type->GetDisplayText().str();
        // Different keys can share a display text: keys A, B, A that both show as X leave one X.
        // Empty texts are dropped.
        if (!name.empty() && !Holds(names, name)) names.Append(KyrUnicodeString(name));
    }
    return Join(names, types);
}
