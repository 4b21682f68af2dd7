/*
 * Finds the drafting view an annotation lies in by asking the element's own in-view interface for
 * its view, then querying that view for KyrIDftView.
 */
#include "KyrEDrwAnnotationElementInView.h"

#include "KyrExtensionClass.h"
#include "KyrIDrwEltInView.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEDrwAnnotationElementInView");

KyrImplementExtension(KyrEDrwAnnotationElementInView, CacheExtension, KyrBaseUnknown, "DrwAnnotation", "DrwArrow",
                      "DrwLeader", "DrwDimSystem", "AnnCallout", "AnnDimension");

HRESULT KyrEDrwAnnotationElementInView::GetView(KyrIDftView** view) {
    // The caller's pointer must arrive null, since overwriting a set one would lose the reference
    // it holds.
    if (!KyrCheckBool(view && !*view, "")) return E_INVALIDARG;
    KyrIDrwEltInView_var inView(GetImpl());
    if (!KyrCheckPointer(inView, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIView_var its = inView->GetView();
    if (!its) return E_FAIL;
    return its->QueryInterface(IID_KyrIDftView, reinterpret_cast<void**>(view));
}
