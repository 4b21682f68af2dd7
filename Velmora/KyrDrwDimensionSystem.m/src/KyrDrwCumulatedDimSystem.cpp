/*
 * Passes value alignment, value offset and funnel mode of a cumulated system on to its property
 * interface, keeping no copy here. Each method answers E_FAIL when the system lacks that
 * interface, and otherwise returns the interface's own status.
 */
#include "KyrDrwCumulatedDimSystem.h"

#include "KyrExtensionClass.h"
#include "KyrIDrwDimSystemPro.h"

KyrImplementExtension(KyrDrwCumulatedDimSystem, CacheExtension, KyrBaseUnknown, "DrwDimSystem");

namespace {
// Holds the interface for the length of the call, so the raw pointer given to the lambda must not
// be kept. Without the interface the lambda does not run, and a getter's output keeps the value
// the caller put in.
template <class Call>
HRESULT WithProperties(KyrBaseUnknown* system, Call call) {
    KyrIDrwDimSystemPro_var properties(system);
    return properties ? call(properties.get()) : E_FAIL;
}
}  // namespace

HRESULT KyrDrwCumulatedDimSystem::SetValueAlignment(int alignment) {
    return WithProperties(GetImpl(), [&](KyrIDrwDimSystemPro* p) { return p->SetValueAlignment(alignment); });
}

HRESULT KyrDrwCumulatedDimSystem::GetValueAlignment(int& alignment) {
    return WithProperties(GetImpl(), [&](KyrIDrwDimSystemPro* p) { return p->GetValueAlignment(alignment); });
}

HRESULT KyrDrwCumulatedDimSystem::SetValueOffset(double offset) {
    return WithProperties(GetImpl(), [&](KyrIDrwDimSystemPro* p) { return p->SetValueOffset(offset); });
}

HRESULT KyrDrwCumulatedDimSystem::GetValueOffset(double& offset) {
    return WithProperties(GetImpl(), [&](KyrIDrwDimSystemPro* p) { return p->GetValueOffset(offset); });
}

HRESULT KyrDrwCumulatedDimSystem::SetFunnelMode(unsigned char flag) {
    return WithProperties(GetImpl(), [&](KyrIDrwDimSystemPro* p) { return p->SetFunnelMode(flag); });
}

HRESULT KyrDrwCumulatedDimSystem::GetFunnelMode(unsigned char& flag) {
    return WithProperties(GetImpl(), [&](KyrIDrwDimSystemPro* p) { return p->GetFunnelMode(flag); });
}
