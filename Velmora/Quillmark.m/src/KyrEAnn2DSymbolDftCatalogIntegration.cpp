/*
 * Supplies the link template types of an annotation set by fetching its members and handing them
 * to JoinMemberTypes.
 */
#include "KyrEAnn2DSymbolDftCatalogIntegration.h"

#include "KyrExtensionClass.h"
#include "KyrIAnnSet.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEAnn2DSymbolDftCatalogIntegration");

KyrImplementExtension(KyrEAnn2DSymbolDftCatalogIntegration, CacheExtension, KyrBaseUnknown, "DrwAnnLabel",
                      "AnnCalloutSymbol");

HRESULT KyrEAnn2DSymbolDftCatalogIntegration::GetLinkTemplateTypes(KyrUnicodeString& types) {
    KyrIAnnSet_var set(GetImpl());
    if (!set) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    KyrListValKyrBaseUnknown_var members;
    if (FAILED(set->GetMembers(members))) {
        KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "", kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    // The result is S_FALSE when the joined text is empty, so a caller that needs a text must
    // compare with S_OK, not test for success.
    return JoinMemberTypes(members, types);
}
