/*
 * Merges the elements a drawing element points at into two lists held by the caller, and resolves
 * a target object to the 2D presentation context it belongs to. Both helpers work through
 * interface queries on the objects passed in and keep no state. The second tries the most direct
 * answer first and falls back step by step to the current view of a sheet.
 */
#include "KyrDrwElementAdapter.h"

#include "KyrAnnViewContAccessTool.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIDrawing.h"
#include "KyrISheet.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrDrwElementAdapter");

HRESULT KyrDrwElementAdapter::AddPointedElements(const KyrIDrwElement_var& element, KyrListValKyrBaseUnknown_var& first,
                                                 KyrListValKyrBaseUnknown_var& second) {
    if (!KyrCheckPointer(element, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Local lists keep a failed query from touching the caller's lists; on success the earlier
    // entries stay and the new ones follow.
    KyrListValKyrBaseUnknown_var ownFirst, ownSecond;
    if (!KyrCheckBool(SUCCEEDED(element->GetPointedElements(ownFirst, ownSecond)), "")) return E_UNEXPECTED;
    first.Append(ownFirst);
    second.Append(ownSecond);
    return S_OK;
}

KyrBaseUnknown_var KyrDrwElementAdapter::GetViewFromTarget(const KyrISpecObject_var& target) {
    KyrIAnn2DPresentationContext_var context(target.get());
    if (context) return KyrBaseUnknown_var(target.get());
    // An element placed in a view answers its view, as it comes.
    KyrIAnnEltInContext_var inContext(target.get());
    if (inContext) {
        KyrIAnn2DPresentationContext_var its;
        inContext->GetPresentationContext(its);
        return KyrBaseUnknown_var(its.get());
    }
    KyrISheet_var sheet(target.get());
    // Only a target that is not itself a sheet is traced to its drawing, whose current sheet then
    // stands in.
    if (!sheet && target) {
        KyrIDrawing_var drawing = KyrAdopt(KyrAnnViewContAccessTool::FindDrawing(target.get()));
        if (drawing) sheet = KyrAdopt(drawing->GetCurrentSheet());
    }
    if (!KyrCheckPointer(sheet, KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrIView_var view = KyrAdopt(sheet->GetCurrentView());
    return KyrBaseUnknown_var(view.get());
}
