// What a dimension's legacy reads start from: the text-group version of its annotation and the legacy annotation
// container of its drawing.
#pragma once
#include "KyrDrwAnnComponentServices.h"
#include "KyrIContainer.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrISpecObject.h"

// The text-group version of the dimension's annotation, 0 when it has none.
inline int KyrDrwDimVersionOf(KyrBaseUnknown* dimension) {
    int version = 0;
    KyrDrwAnnComponentServices::GetVersionNumber(dimension, version);
    return version;
}

// The legacy annotation container of the feature's drawing, null when it has none.
inline KyrBaseUnknown_var KyrDrwDimLegacyContainerOf(KyrISpecObject* feature) {
    KyrBaseUnknown_var container = feature ? KyrAdopt(feature->GetFeatContainer()) : nullptr;
    KyrIDrwAccessContainer_var access(container.get());
    void* legacy = nullptr;
    if (!access || FAILED(access->GetLgcContainer(IID_KyrIContainer, &legacy)) || !legacy) return nullptr;
    return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIContainer*>(legacy)));
}
