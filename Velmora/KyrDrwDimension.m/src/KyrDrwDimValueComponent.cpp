#include "KyrDrwDimValueComponent.h"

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
    (void)which;
    return nullptr;
}

void KyrDrwDimValueComponent::SetComponentKind(int kind) {
    (void)kind;
}

void KyrDrwDimValueComponent::GetLinkedComponent(KyrBaseUnknown_var& component) {
    component = nullptr;
}

void KyrDrwDimValueComponent::RemoveTolerance() {}
