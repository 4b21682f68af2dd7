/*
 * Gives a dimension system its stacked settings by forwarding them to other interfaces of the same
 * object. The gap and the offset mode are stored in the model, passed to the line-up and followed
 * by a new line-up. Value alignment, value offset and funnel mode go through the properties
 * interface instead, with no line-up started from here. No setting is kept in this class.
 */
#include "KyrDrwStackedDimSystem.h"

#include "KyrExtensionClass.h"
#include "KyrIDrwDimLineUp.h"
#include "KyrIDrwDimSystemMdl.h"
#include "KyrIDrwDimSystemPro.h"

KyrImplementExtension(KyrDrwStackedDimSystem, CacheExtension, KyrBaseUnknown, "DrwDimSystem");

namespace {
// Stores through the model, then hands the setting to the line-up and lines the system up; the model's status
// combined with the line-up's.
template <class Store, class Hand>
HRESULT StoreAndLineUp(KyrBaseUnknown* system, Store store, Hand hand) {
    KyrIDrwDimSystemMdl_var model(system);
    KyrIDrwDimLineUp_var lineUp(system);
    // Both interfaces are checked before anything is stored, so a missing line-up cannot leave the
    // model changed on its own.
    if (!model || !lineUp) return E_FAIL;
    const HRESULT stored = store(model.get());
    if (FAILED(stored)) return E_FAIL | stored;
    hand(lineUp.get());
    // The line-up runs after the hand-over so that it uses the new setting. OR-ing keeps the
    // failure bit of either status: S_FALSE from the model and S_OK from the line-up give 1, still
    // a success.
    return lineUp->LineUp(nullptr) | stored;
}

template <class Call>
HRESULT WithProperties(KyrBaseUnknown* system, Call call) {
    KyrIDrwDimSystemPro_var properties(system);
    return properties ? call(properties.get()) : E_FAIL;
}
}  // namespace

HRESULT KyrDrwStackedDimSystem::SetGap(double gap) {
    return StoreAndLineUp(
        GetImpl(), [&](KyrIDrwDimSystemMdl* model) { return model->SetPositioningGap(gap); },
        [&](KyrIDrwDimLineUp* lineUp) { lineUp->SetOffset(gap); });
}

HRESULT KyrDrwStackedDimSystem::GetGap(double& gap) {
    // Without a model the caller's gap is left untouched, unlike GetOffsetMode, which clears its
    // result first.
    KyrIDrwDimSystemMdl_var model(GetImpl());
    return model ? model->GetPositioningGap(gap) : E_FAIL;
}

HRESULT KyrDrwStackedDimSystem::SetOffsetMode(int mode) {
    return StoreAndLineUp(
        GetImpl(), [&](KyrIDrwDimSystemMdl* model) { return model->SetOffsetMode(static_cast<unsigned char>(mode)); },
        [&](KyrIDrwDimLineUp* lineUp) { lineUp->SetOffsetMode(mode); });
}

HRESULT KyrDrwStackedDimSystem::GetOffsetMode(int& mode) {
    mode = 0;
    KyrIDrwDimSystemMdl_var model(GetImpl());
    return model ? model->GetOffsetMode(mode) : E_FAIL;
}

HRESULT KyrDrwStackedDimSystem::SetValueAlignment(int alignment) {
    return WithProperties(GetImpl(), [&](KyrIDrwDimSystemPro* p) { return p->SetValueAlignment(alignment); });
}

HRESULT KyrDrwStackedDimSystem::GetValueAlignment(int& alignment) {
    return WithProperties(GetImpl(), [&](KyrIDrwDimSystemPro* p) { return p->GetValueAlignment(alignment); });
}

HRESULT KyrDrwStackedDimSystem::SetValueOffset(double offset) {
    return WithProperties(GetImpl(), [&](KyrIDrwDimSystemPro* p) { return p->SetValueOffset(offset); });
}

HRESULT KyrDrwStackedDimSystem::GetValueOffset(double& offset) {
    return WithProperties(GetImpl(), [&](KyrIDrwDimSystemPro* p) { return p->GetValueOffset(offset); });
}

HRESULT KyrDrwStackedDimSystem::SetFunnelMode(unsigned char flag) {
    return WithProperties(GetImpl(), [&](KyrIDrwDimSystemPro* p) { return p->SetFunnelMode(flag); });
}

HRESULT KyrDrwStackedDimSystem::GetFunnelMode(unsigned char& flag) {
    return WithProperties(GetImpl(), [&](KyrIDrwDimSystemPro* p) { return p->GetFunnelMode(flag); });
}
