#include "KyrDftModelToolbox.h"

#include "KyrDrwView.h"

HRESULT KyrDftModelToolbox::FindMakeup(KyrBaseUnknown* view, KyrIDftViewMakeUp_var& makeup) {
    makeup = nullptr;
    auto* drawn = view ? dynamic_cast<KyrDrwView*>(view->GetImpl()) : nullptr;
    if (!drawn) return E_FAIL;
    makeup = drawn->MakeUp();
    return makeup ? S_OK : E_FAIL;
}
