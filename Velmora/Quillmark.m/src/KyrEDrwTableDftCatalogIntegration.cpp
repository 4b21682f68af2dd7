/*
 * Produces the link template types of a drawing table from the objects it holds.
 * GetLinkTemplateTypes fetches those objects and leaves the text to JoinMemberTypes; a missing
 * table interface, a missing dictionary or a failed fetch is reported and returns before types is
 * passed on.
 */
#include "KyrEDrwTableDftCatalogIntegration.h"

#include "KyrExtensionClass.h"
#include "KyrGlobalFunctions.h"
#include "KyrIDrwTable.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEDrwTableDftCatalogIntegration");

KyrImplementExtension(KyrEDrwTableDftCatalogIntegration, CacheExtension, KyrBaseUnknown, "DrwTable");

HRESULT KyrEDrwTableDftCatalogIntegration::GetLinkTemplateTypes(KyrUnicodeString& types) {
    KyrIDrwTable_var table(GetImpl());
    if (!table) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    // The type dictionary must be there, though the table's names are not looked up in it.
    if (!KyrGlobalFunctions::GetTypeDictionary()) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    KyrListValKyrBaseUnknown_var held;
    if (FAILED(table->GetHeldObjects(held))) {
        KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "", kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    // An empty list is passed on too, so JoinMemberTypes decides the result for an empty table.
    return JoinMemberTypes(held, types);
}
