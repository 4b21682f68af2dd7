/*
 * Stores and reads the inner symbol through the system's model; without a model both calls answer
 * E_FAIL, and only a successful write dispatches a modification.
 */
#include "KyrDrwChainedDimSystem.h"

#include "KyrAnnModelToolbox.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwDimSystemMdl.h"

KyrImplementExtension(KyrDrwChainedDimSystem, CacheExtension, KyrBaseUnknown, "DrwDimSystem");

HRESULT KyrDrwChainedDimSystem::SetInnerSymbol(int symbol) {
    KyrIDrwDimSystemMdl_var model(GetImpl());
    if (!model) return E_FAIL;
    // The int is narrowed to one byte: 256 would be passed on as 0.
    const HRESULT stored = model->SetInnerSymbol(static_cast<unsigned char>(symbol));
    if (SUCCEEDED(stored)) KyrAnnModelToolbox::DispatchModify(GetImpl());
    return stored;
}

HRESULT KyrDrwChainedDimSystem::GetInnerSymbol(int& symbol) {
    symbol = 0;
    KyrIDrwDimSystemMdl_var model(GetImpl());
    return model ? model->GetInnerSymbol(symbol) : E_FAIL;
}
