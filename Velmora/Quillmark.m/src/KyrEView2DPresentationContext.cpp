/*
 * Answers what presentation code asks about a drawing view: the kind of context, scale, angle,
 * sheet scale and make-up data. No state is kept between calls; a method that needs the object
 * starts again from GetImpl(0), queries an interface and hands the value back through an out
 * parameter. Missing optional data mostly ends in a default with a success code, while a missing
 * view interface gives E_UNEXPECTED in the methods that depend on it.
 */
#include "KyrEView2DPresentationContext.h"

#include "KyrDftModelToolbox.h"
#include "KyrDibTolerances.h"
#include "KyrExtensionClass.h"
#include "KyrI2DDetail.h"
#include "KyrIAnnViewSpec.h"
#include "KyrIDft3DViewContext.h"
#include "KyrISheet.h"
#include "KyrITlvSheet.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEView2DPresentationContext");

KyrImplementExtension(KyrEView2DPresentationContext, CacheExtension, KyrBaseUnknown, "View", "ViewTlv", "DrwDetail");

HRESULT KyrEView2DPresentationContext::GetContextKind(int& kind) {
    KyrIView_var view(GetImpl(0));
    if (!view) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    KyrISheet_var sheet = KyrAdopt(view->GetSheet());
    const bool layout = KyrITlvSheet_var(sheet.get()) != nullptr;
    const bool detail = KyrI2DDetail_var(view.get()) != nullptr;
    // A missing sheet alone does not lead to 3: a detail without a sheet gets 6, and a view of
    // type 14 without one gets 2.
    if (!sheet && !detail && view->GetViewType() != 14)
        kind = 3;
    else if (!layout)
        kind = detail ? 6 : 2;
    else
        kind = detail ? 7 : 4;
    return S_OK;
}

// The status tells where the value came from: S_OK for the make-up's scale or the default 1.0,
// S_FALSE for the reciprocal of the 3D context's factor. S_FALSE is therefore a valid answer here.
HRESULT KyrEView2DPresentationContext::GetScale(double& scale, double& second) {
    scale = second = 1.0;
    KyrBaseUnknown* view = GetImpl(0);
    KyrIDftViewMakeUp_var makeup;
    if (SUCCEEDED(KyrDftModelToolbox::FindMakeup(view, makeup)) && makeup) {
        makeup->GetScale(scale);
        second = scale;
        return S_OK;
    }
    KyrIDft3DViewContext_var context(view);
    if (!context) return S_OK;
    double factor = 0.0;
    context->GetScaleFactor(factor);
    const KyrDibTolerances tolerances;
    // Written as a negated comparison so that NaN is refused too, ahead of the division. A factor
    // of 4 gives 0.25, which must then lie strictly between the two limits below.
    if (!(factor > tolerances.GetDibTolerance(1))) {
        KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "", kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    scale = second = 1.0 / factor;
    if (scale > tolerances.GetDibTolerance(6) && scale < tolerances.GetDibTolerance(7)) return S_FALSE;
    KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "", kyrCheckSource, __LINE__);
    return E_UNEXPECTED;
}

HRESULT KyrEView2DPresentationContext::GetAngle(double& angle) {
    KyrIView_var view(GetImpl(0));
    if (!view) return E_UNEXPECTED;
    double x = 0.0, y = 0.0;
    view->GetAxis(x, y, angle);
    return S_OK;
}

HRESULT KyrEView2DPresentationContext::ShowsApproximatedGeometry(int& flag) {
    flag = 0;
    KyrIAnnViewSpec_var spec(GetImpl(0));
    // The sub mode starts at -1 so that a value left unwritten cannot pass for the 0 tested below.
    int mode = 0, subMode = -1;
    if (spec && SUCCEEDED(spec->GetGenerationMode(mode, subMode)) && mode == 2 && subMode == 0) flag = 1;
    return S_OK;
}

// S_FALSE also passes SUCCEEDED, so a caller has to compare the answer with S_OK.
HRESULT KyrEView2DPresentationContext::IsSheetContext() { return S_FALSE; }

// Returns S_OK even when there is no make-up or related object; the caller must test the object
// for null.
HRESULT KyrEView2DPresentationContext::GetMakeUpRelatedObject(KyrBaseUnknown_var& object) {
    object = nullptr;
    KyrIDftViewMakeUp_var makeup;
    KyrBaseUnknown_var related;
    if (SUCCEEDED(KyrDftModelToolbox::FindMakeup(GetImpl(0), makeup)) && makeup &&
        SUCCEEDED(makeup->GetRelatedObject(related)))
        object = related;
    return S_OK;
}

HRESULT KyrEView2DPresentationContext::GetMakeUpCoordinates(double& x, double& y) {
    x = y = 0.0;
    KyrIDftViewMakeUp_var makeup;
    // Read into locals first, so a query that fails halfway cannot disturb the zeros already set.
    double givenX = 0.0, givenY = 0.0;
    if (SUCCEEDED(KyrDftModelToolbox::FindMakeup(GetImpl(0), makeup)) && makeup &&
        SUCCEEDED(makeup->GetCoordinates(givenX, givenY))) {
        x = givenX;
        y = givenY;
    }
    return S_OK;
}

HRESULT KyrEView2DPresentationContext::IsIn3DSpace(int& flag) {
    flag = 0;
    return S_OK;
}

bool KyrEView2DPresentationContext::IsViewContext() { return true; }

HRESULT KyrEView2DPresentationContext::GetViewTypeCode(int& type) {
    KyrIView_var view(GetImpl(0));
    if (!view) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    type = view->GetViewType();
    return S_OK;
}

HRESULT KyrEView2DPresentationContext::GetSheetScale(double& scale) {
    scale = 1.0;
    KyrIView_var view(GetImpl(0));
    if (!view) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    KyrISheet_var sheet = KyrAdopt(view->GetSheet());
    // A view without a sheet keeps the scale of 1.0 and still succeeds.
    if (sheet) scale = sheet->GetScale();
    return S_OK;
}
