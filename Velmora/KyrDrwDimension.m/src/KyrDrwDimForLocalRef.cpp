/*
 * Finishes a copied dimension: the extended object is the copy, and the dimension it was copied
 * from comes in as an argument. The copy first loses its constraint if that reaches outside the
 * context's container, then the descriptions and the annotation component are carried over from
 * the source. Only the last of these steps decides the result.
 */
#include "KyrDrwDimForLocalRef.h"

#include "KyrAnnModelToolbox.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimCCPServices.h"
#include "KyrExtensionClass.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimension.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrImplementExtension(KyrDrwDimForLocalRef, CacheExtension, KyrBaseUnknown, "DrwDimension");

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimForLocalRef");

// Deletes the dimension's driving constraint when one of its parents lies in another container than the
// context object.
void DeleteConstraintOutsideContext(KyrBaseUnknown* dimension, KyrBaseUnknown* context) {
    KyrIDrwDimDimension_var object(dimension);
    if (!KyrCheckPointer(object.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrBaseUnknown* taken = nullptr;
    object->GetConstraintOrParameter(taken);
    KyrBaseUnknown_var holder = KyrAdopt(taken);
    KyrIAnnDimConstraintGeomHandler_var handler(holder.get());
    // A dimension without such a constraint has nothing to delete.
    if (!handler) return;
    int parents = 0;
    handler->GetNbConstrainedElements(parents);
    bool outside = false;
    for (int i = 1; i <= parents; ++i) {
        KyrBaseUnknown_var element = KyrAdopt(handler->GetConstrainedElement(i));
        KyrISpecObject_var parent(element.get());
        KyrISpecObject_var contextFeature(context);
        // A parent or context that is no feature ends the check at once, and the constraint stays.
        if (!KyrCheckPointer(parent.get(), "") || !KyrCheckPointer(contextFeature.get(), "")) return;
        KyrBaseUnknown_var parentContainer = KyrAdopt(parent->GetFeatContainer());
        KyrBaseUnknown_var contextContainer = KyrAdopt(contextFeature->GetFeatContainer());
        // One parent outside is enough: two inside and one outside still mark the constraint for
        // deletion.
        if (!KyrOmxAreCOMEqual(parentContainer.get(), contextContainer.get())) outside = true;
    }
    // Deletion waits until the loop is over, because the loop reads the parents through this same
    // handler.
    if (outside) KyrAnnModelToolbox::DeleteSpec(handler.get());
}
}  // namespace

HRESULT KyrDrwDimForLocalRef::CompleteLocalCopy(KyrBaseUnknown* context, KyrBaseUnknown* source) {
    KyrBaseUnknown* copy = GetImpl();
    DeleteConstraintOutsideContext(copy, context);
    KyrDrwDimCCPServices::ApplyDescriptions(KyrIDrwDimDimension_var(source), KyrIDrwDimDimension_var(copy));
    return KyrDrwAnnComponentServices::DuplicateLgcObject(KyrIDrwAnnotationComponent_var(source),
                                                          KyrIDrwAnnotationComponent_var(copy), 0, 1, 1);
}

HRESULT KyrDrwDimForLocalRef::AdjustForLocalRef() {
    return E_INVALIDARG;
}
