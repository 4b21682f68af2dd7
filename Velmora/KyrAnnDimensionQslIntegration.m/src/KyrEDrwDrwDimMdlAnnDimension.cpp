/*
 * Refuses both operations on an AnnDimension with E_FAIL: GetLgcDimension also clears its output,
 * and SwapRadDiam reports itself as not implemented and leaves the dimension as it is.
 */
#include "KyrEDrwDrwDimMdlAnnDimension.h"

#include "KyrExtensionClass.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDimensionQslIntegration.m\\src\\KyrEDrwDrwDimMdlAnnDimension");

KyrImplementExtension(KyrEDrwDrwDimMdlAnnDimension, CacheExtension, KyrBaseUnknown, "AnnDimension");

HRESULT KyrEDrwDrwDimMdlAnnDimension::GetLgcDimension(KyrILgcDimension_var& element) {
    element = nullptr;
    return E_FAIL;
}

HRESULT KyrEDrwDrwDimMdlAnnDimension::SwapRadDiam() {
    KyrReportInternalCheck("", "Not yet implemented", kyrCheckSource, __LINE__);
    return E_FAIL;
}
