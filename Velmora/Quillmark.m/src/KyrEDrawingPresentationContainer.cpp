/*
 * Passes a presentation visitor on to the sheets of a drawing, in sheet order, so that a sheet
 * which is itself a presentation container runs its own visit. A null visitor or an object that is
 * no drawing ends the call with E_UNEXPECTED.
 */
#include "KyrEDrawingPresentationContainer.h"

#include "KyrExtensionClass.h"
#include "KyrIDrawing.h"
#include "KyrISheet.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEDrawingPresentationContainer");

KyrImplementExtension(KyrEDrawingPresentationContainer, CacheExtension, KyrBaseUnknown, "DrwDrawing", "LayoutTlv");

HRESULT KyrEDrawingPresentationContainer::Visit(KyrAnnPresentationVisitor* visitor) {
    if (!visitor) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, "", kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    KyrIDrawing_var drawing(GetImpl());
    if (!drawing) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    // Sheets are numbered from 1, and the count is read once, before the first visit.
    for (int i = 1, n = drawing->GetSheetCount(); i <= n; ++i) {
        KyrISheet_var sheet = KyrAdopt(drawing->GetSheet(i));
        KyrIAnnPresentationContainer_var container(sheet.get());
        if (!container) {
            KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
            // A sheet that is no container is reported and skipped, so the sheets after it are
            // still visited.
            continue;
        }
        container->Visit(visitor);
    }
    return S_OK;
}
