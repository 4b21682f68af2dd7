/*
 * Leads a presentation visitor through the views of a sheet and offers a test for sheets that are
 * not detail sheets. Visit turns away a null visitor, skips detail sheets with S_OK and passes the
 * visitor to the container of each view in its range.
 */
#include "KyrESheet2DPresentationContainer.h"

#include "KyrExtensionClass.h"
#include "KyrISheet.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"
#include "KyrPreCondForDesignSheet.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrESheetPresentationContainer");

KyrImplementExtension(KyrESheet2DPresentationContainer, CacheExtension, KyrBaseUnknown, "Sheet", "SheetTlv");

HRESULT KyrESheet2DPresentationContainer::Visit(KyrAnnPresentationVisitor* visitor) {
    if (!visitor) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, "", kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    KyrISheet_var sheet(GetImpl());
    if (!sheet) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    unsigned char detail = 0;
    if (FAILED(sheet->IsDetailSheet(detail))) {
        KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "", kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    if (detail) return S_OK;
    // Views 1 and 2 are not visited: a count of 5 gives views 3, 4 and 5, a count of 2 gives none.
    for (int i = 3, n = sheet->GetViewCount(); i <= n; ++i) {
        KyrIView_var view = KyrAdopt(sheet->GetView(i));
        KyrIAnnPresentationContainer_var container(view.get());
        if (!container) {
            KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
            // One view without a container is reported but does not keep the visitor from the
            // others.
            continue;
        }
        container->Visit(visitor);
    }
    return S_OK;
}

int KyrPreCondForDesignSheet(KyrBaseUnknown* object) {
    // A null object is a quiet 0, while an object that is no sheet is reported first. A failed
    // query also gives 0.
    if (!object) return 0;
    KyrISheet_var sheet(object);
    if (!sheet) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return 0;
    }
    unsigned char detail = 0;
    return SUCCEEDED(sheet->IsDetailSheet(detail)) && !detail ? 1 : 0;
}
