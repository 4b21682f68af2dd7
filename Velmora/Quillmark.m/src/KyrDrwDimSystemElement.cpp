/*
 * Puts a pasted dimension system into its new context together with its dimensions. The system is
 * first aggregated, in a view as a component or in another context through its annotation set,
 * then connected for display events, then its members are adjusted and connected below it. Its
 * creation is dispatched last, when the members are in place.
 */
#include "KyrDrwDimSystemElement.h"

#include "KyrDibVisuEventsToolbox.h"
#include "KyrExtensionClass.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnSet.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"
#include "KyrSysLog.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrDrwDimSystemElement");

KyrImplementExtension(KyrDrwDimSystemElement, CacheExtension, KyrBaseUnknown, "DrwDimSystem");

namespace {
// The context type whose contexts hold a system as an annotation set.
const int kSetContextType = 13;
}  // namespace

void KyrDrwDimSystemElement::AdjustForPaste(KyrISpecObject_var& target) {
    KyrISpecObject_var systemFeature(GetImpl());
    if (!systemFeature) KyrFatalError("NULL_var != hSystemSO", __FILE__, __LINE__);
    KyrIDrwDimSystem_var system(GetImpl());
    if (!system) KyrFatalError("NULL_var != hSystem", __FILE__, __LINE__);
    KyrIAnn2DPresentationContext_var context(GetViewFromTarget(target).get());
    if (!KyrCheckPointer(context, KYR_CHECK_NULL_HANDLER)) return;

    KyrBaseUnknown_var father;
    if (KyrIView_var view{context.get()}) {
        // The father is read back from the feature rather than taken to be the view. If the view
        // refuses the system, father stays null and nothing more is done.
        if (SUCCEEDED(view->AddComponent(systemFeature.get()))) father = KyrAdopt(systemFeature->GetFather()).get();
    } else {
        int type = -1;
        // Outside a view only contexts of type 13 are accepted; another type ends the paste
        // without a report, while an unreadable type is reported.
        if (!KyrCheckBool(SUCCEEDED(context->GetContextKind(type)), "")) return;
        if (type != kSetContextType) return;
        KyrIAnnSet_var set(context.get());
        if (!KyrCheckPointer(set, KYR_CHECK_NULL_HANDLER)) return;
        if (!KyrCheckBool(SUCCEEDED(set->AddElement(systemFeature.get())), "")) return;
        father = context.get();
    }
    if (!father) return;

    KyrDibVisuEventsToolbox::Connect(father.get(), systemFeature.get());
    KyrListValKyrBaseUnknown_var members;
    if (SUCCEEDED(system->GetDimensions(members))) {
        for (int i = 1; i <= members.Size(); ++i) {
            KyrISpecObject_var memberFeature(members[i].get());
            KyrIDrwElement_var member(members[i].get());
            // A member lacking either interface is passed over and the others still go on.
            if (!memberFeature || !member) continue;
            member->AdjustForPaste(target);
            KyrDibVisuEventsToolbox::Connect(systemFeature.get(), memberFeature.get());
        }
    }
    // The system's creation is announced even when its members could not be read.
    KyrDibVisuEventsToolbox::DispatchCreate(systemFeature.get(), father.get());
}

HRESULT KyrDrwDimSystemElement::GetPointedElements(KyrListValKyrBaseUnknown_var&, KyrListValKyrBaseUnknown_var&) {
    return E_NOTIMPL;
}
