/*
 * Answers a drawing element's presentation context, taken from the view that holds it.
 */
#include "KyrEAnnEltInContext.h"

#include "KyrExtensionClass.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIDrwEltInView.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEAnnEltInContext");

KyrImplementExtension(KyrEAnnEltInContext, DataExtension, KyrBaseUnknown, "DrwConnector", "KyrDrwBagOfItems",
                      "KyrDrwActivViewCstrLineEarly", "KyrPathObject", "SketchElement", "DrwDetail", "ConstraintDYS",
                      "ConstraintHYB", "DrwDressUp", "DrwEmbeddedObjectSite", "2DFixTogether");

HRESULT KyrEAnnEltInContext::GetPresentationContext(KyrIAnn2DPresentationContext_var& context) {
    KyrIDrwEltInView_var element(GetImpl());
    if (!KyrCheckPointer(element, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIView_var view = element->GetView();
    context = KyrIAnn2DPresentationContext_var(view.get());
    // An element without a view and a view that offers no presentation context both end in a null
    // handler and E_FAIL; the caller's earlier context has been overwritten by then.
    return context ? S_OK : E_FAIL;
}
