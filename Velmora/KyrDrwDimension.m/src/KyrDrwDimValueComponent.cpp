/*
 * Gives access to the facets of one part, main or dual, of a dimension value. Dress-up, text,
 * tolerance and the first format are reached by converting this object's own interface, so they
 * concern the same subset. The secondary format is a separate object, built on the subset's early
 * object for chamfers only. The setter and the removal here change nothing.
 */
#include "KyrDrwDimValueComponent.h"

#include "KyrDrwDimSecondaryValueSubset.h"
#include "KyrDrwDimValueSubset.h"
#include "KyrIDrwDimDimension.h"

KyrImplementClass(KyrDrwDimValueComponent, CacheExtension, KyrBaseUnknown, KyrDrwDimValueSubset);

// The other parts of the same value subset answer through the object modeler.
KyrIDrwDimDressUp_var KyrDrwDimValueComponent::GetDressUp() {
    return KyrIDrwDimDressUp_var(static_cast<KyrIDrwDimValueComponent*>(this));
}

KyrIDrwDimText_var KyrDrwDimValueComponent::GetText() {
    return KyrIDrwDimText_var(static_cast<KyrIDrwDimValueComponent*>(this));
}

int KyrDrwDimValueComponent::GetComponentKind() {
    return 0;
}

KyrIDrwDimTolerance_var KyrDrwDimValueComponent::GetTolerance() {
    return KyrIDrwDimTolerance_var(static_cast<KyrIDrwDimValueComponent*>(this));
}

KyrIDrwDimFormat_var KyrDrwDimValueComponent::GetFormat(int which) {
    if (which == 1) return KyrIDrwDimFormat_var(static_cast<KyrIDrwDimValueComponent*>(this));
    // Any other request is the secondary format of a chamfer dimension, made afresh each time.
    KyrDrwDimValuePart part = KyrDrwDimValueSubset::GetPart(static_cast<KyrIDrwDimValueComponent*>(this));
    // The part carries both the dimension model and the main flag; without a model the handle is
    // empty and the request ends with null.
    KyrIDrwDimDimension_var dimension(part.model.get());
    if (!dimension || dimension->GetDimType() != 14) return nullptr;
    auto* subset = static_cast<KyrDrwDimValueSubset*>(
        KyrSysDynamicCast(static_cast<KyrIDrwDimValueComponent*>(this)->GetImpl(0), "KyrDrwDimValueSubset"));
    if (!subset) return nullptr;
    KyrIEarlySpec_var early;
    // A null family fetches the early object without changing its selected block.
    subset->GetEarlySpec(early, nullptr);
    // The last argument tells the new object which part it serves: 0 for main, 1 for dual.
    KyrBaseUnknown_var created = KyrAdopt(static_cast<KyrBaseUnknown*>(
        static_cast<KyrIDrwDimFormat*>(new KyrDrwDimSecondaryValueSubset(KyrBaseUnknown_var(early.get()),
                                                                         part.main ? 0 : 1))));
    return KyrIDrwDimFormat_var(created.get());
}

void KyrDrwDimValueComponent::SetComponentKind(int kind) {
    (void)kind;
}

void KyrDrwDimValueComponent::GetLinkedComponent(KyrBaseUnknown_var& component) {
    component = nullptr;
}

void KyrDrwDimValueComponent::RemoveTolerance() {}
