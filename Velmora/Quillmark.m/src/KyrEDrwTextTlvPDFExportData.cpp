/*
 * Updates the parameter links of a text before the general export of the adapter runs, so that the
 * adapter works on updated links.
 */
#include "KyrEDrwOtherTlvPDFExportData.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwParmLinksMediator.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEDrwTextTlvPDFExportData");

KyrImplementExtension(KyrEDrwTextTlvPDFExportData, CacheExtension, KyrBaseUnknown, "DrwText");

HRESULT KyrEDrwTextTlvPDFExportData::ExportData(KyrBaseUnknown_Associations* associations,
                                                const KyrITlvExportContext_var& context) {
    KyrIDrwParmLinksMediator_var mediator(GetImpl());
    // Without a mediator the method ends here with success, and the adapter's export is not
    // called.
    if (!mediator) return S_OK;
    if (mediator->UpdateLinks() < 0) {
        KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "", kyrCheckSource, 40);
        return E_UNEXPECTED;
    }
    return KyrDrwTlvPDFExportDataAdapter::ExportData(associations, context);
}
