#include "KyrDrwDimExpertToolbox.h"

KyrBaseUnknown_var KyrDrwDimExpertToolbox::GetBaseUnknownVar(KyrBaseUnknown* object) {
    if (!object) return nullptr;
    void* base = nullptr;
    if (FAILED(object->QueryInterface(IID_KyrBaseUnknown, &base)) || !base) return nullptr;
    return KyrAdopt(static_cast<KyrBaseUnknown*>(base));
}
