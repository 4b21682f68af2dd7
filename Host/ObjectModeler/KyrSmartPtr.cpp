/*
 * Looks through a component to its implementation and extensions to cast or compare it, and raises
 * the null-handle error.
 */
#include "KyrSmartPtr.h"

#include "KyrError.h"

// Thrown as a KyrError*, so a handler for KyrNullHandleError* would not match.
[[noreturn]] void KyrThrowNullHandle() { throw static_cast<KyrError*>(new KyrNullHandleError()); }

KyrBaseUnknown* KyrSysDynamicCast(KyrBaseUnknown* object, const char* className) {
    if (!object || !className) return nullptr;
    if (object->IsAKindOf(className)) return object;
    KyrBaseUnknown* impl = object->GetImpl();
    if (impl && impl->IsAKindOf(className)) return impl;
    // Extensions come last, and the first match wins.
    if (impl)
        for (KyrBaseUnknown* extension : impl->GetExtensions())
            if (extension->IsAKindOf(className)) return extension;
    return nullptr;
}

int KyrOmxAreCOMEqual(KyrBaseUnknown* a, KyrBaseUnknown* b) {
    if (!a || !b) return a == b;
    return a->GetImpl() == b->GetImpl();
}
