#include "KyrDrwDimSystemPro.h"

#include "KyrExtensionClass.h"
#include "KyrIDrwDimLineUp.h"
#include "KyrIDrwDimSystemMdl.h"

KyrImplementExtension(KyrDrwDimSystemPro, CodeExtension, KyrBaseUnknown, "DrwDimSystem");

namespace {
// The line-up's part of a setter's status once the model stored the value: the alignment data, then the
// alignment of the values.
HRESULT AlignWith(KyrIDrwDimLineUp* lineUp, int alignment, double offset) {
    lineUp->SetValueAlignmentData(alignment, offset);
    return lineUp->AlignValues();
}
}  // namespace

HRESULT KyrDrwDimSystemPro::SetValueAlignment(int alignment) {
    KyrIDrwDimSystemMdl_var model(GetImpl());
    KyrIDrwDimLineUp_var lineUp(GetImpl());
    if (!model || !lineUp) return E_FAIL;
    const HRESULT stored = model->SetValueAlignment(alignment);
    HRESULT lined = E_FAIL;
    if (SUCCEEDED(stored)) {
        double offset = 0.0;
        GetValueOffset(offset);
        lined = AlignWith(lineUp.get(), alignment, offset);
    }
    return stored | lined;
}

HRESULT KyrDrwDimSystemPro::GetValueAlignment(int& alignment) {
    KyrIDrwDimSystemMdl_var model(GetImpl());
    if (!model) return E_FAIL;
    return model->GetValueAlignment(alignment);
}

HRESULT KyrDrwDimSystemPro::SetValueOffset(double offset) {
    KyrIDrwDimSystemMdl_var model(GetImpl());
    KyrIDrwDimLineUp_var lineUp(GetImpl());
    if (!model || !lineUp) return E_FAIL;
    const HRESULT stored = model->SetValueOffset(offset);
    HRESULT lined = E_FAIL;
    if (SUCCEEDED(stored)) {
        int alignment = 0;
        GetValueAlignment(alignment);
        lined = AlignWith(lineUp.get(), alignment, offset);
    }
    return stored | lined;
}

HRESULT KyrDrwDimSystemPro::GetValueOffset(double& offset) {
    KyrIDrwDimSystemMdl_var model(GetImpl());
    if (!model) return E_FAIL;
    return model->GetValueOffset(offset);
}

HRESULT KyrDrwDimSystemPro::SetFunnelMode(unsigned char flag) {
    KyrIDrwDimSystemMdl_var model(GetImpl());
    KyrIDrwDimLineUp_var lineUp(GetImpl());
    if (!model || !lineUp) return E_FAIL;
    const HRESULT stored = model->SetFunnelMode(flag);
    HRESULT lined = E_FAIL;
    if (SUCCEEDED(stored)) {
        lined = lineUp->AddFunnel(flag);
        if (SUCCEEDED(lined)) lined = lineUp->AlignValues();
    }
    return stored | lined;
}

HRESULT KyrDrwDimSystemPro::GetFunnelMode(unsigned char& flag) {
    KyrIDrwDimSystemMdl_var model(GetImpl());
    if (!model) return E_FAIL;
    const HRESULT status = model->GetFunnelMode(flag);
    if (FAILED(status)) return status;
    int type = 0;
    if (FAILED(model->GetSystemType(type))) return status;
    // Only stacked and cumulated systems have funnels.
    return type == 2 || type == 3 ? status : S_FALSE;
}
