#include "KyrEDrwDrwDimMdlAnnDimension.h"

#include "KyrExtensionClass.h"
#include "KyrIAnnDimension.h"
#include "KyrInternalCheck.h"
#include "KyrPreCondForDimCst.h"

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

// Whether the object is an annotation dimension that acts as a constraint.
extern "C" int KyrPreCondForDimCst(KyrBaseUnknown* object) {
    KyrIAnnDimension_var dimension(object);
    return dimension && dimension->IsConstrained() ? 1 : 0;
}
