#include "KyrEViewDraftingContext.h"

#include "KyrDftModelToolbox.h"
#include "KyrExtensionClass.h"
#include "KyrIDftGenDimInfo.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEViewDraftingContext");

KyrImplementExtension(KyrEViewDraftingContext, CacheExtension, KyrBaseUnknown, "View", "ViewTlv", "DrwDetail",
                      "DrwAnnSymbol");

HRESULT KyrEViewDraftingContext::GetViewType(int& type) {
    type = -333;
    KyrIView_var view(GetImpl(0));
    if (!view) return E_NOTIMPL;
    KyrIDftViewMakeUp_var makeup;
    const HRESULT found = KyrDftModelToolbox::FindMakeup(view.get(), makeup);
    type = view->GetViewType();
    return SUCCEEDED(found) && makeup ? S_OK : E_FAIL;
}

namespace {
template <typename Output>
HRESULT ComputeWithView(KyrBaseUnknown* view, KyrIDftGenDimInfo_var& info, Output& output) {
    // The record is the caller's; its handle is let go on every path.
    KyrIDftGenDimInfo_var record(info.get());
    if (!record) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    return record->ComputeWithView(view, output);
}
}  // namespace

HRESULT KyrEViewDraftingContext::GetGenDimData(KyrIDftGenDimInfo_var& info, int, KyrBaseUnknown_var& object) {
    return ComputeWithView(GetImpl(0), info, object);
}

HRESULT KyrEViewDraftingContext::GetGenDimData(KyrIDftGenDimInfo_var& info, KyrMathTransformation& transformation) {
    return ComputeWithView(GetImpl(0), info, transformation);
}
