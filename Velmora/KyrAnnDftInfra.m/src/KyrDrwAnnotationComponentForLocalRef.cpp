#include "KyrDrwAnnotationComponentForLocalRef.h"

#include "KyrExtensionClass.h"
#include <memory>

#include "KyrAnnViewContAccessTool.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrINewDuplicate.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwAnnotationComponentForLocalRef");

KyrImplementExtension(KyrDrwAnnotationComponentForLocalRef, CacheExtension, KyrBaseUnknown, "DrwSimpleText", "DrwGDT");

namespace {
// A copy of the element in the legacy annotation container of the object's drawing; null when none is made.
KyrILinkableObject_var DuplicateInDrawingOf(KyrBaseUnknown* object, KyrBaseUnknown* element) {
    KyrIDrwAccessContainer_var access(KyrAnnViewContAccessTool::GetDrwCont(object).get());
    KyrINewDuplicate_var duplicate(element);
    if (!access || !duplicate) return nullptr;
    void* answered = nullptr;
    if (FAILED(access->GetLgcContainer(IID_KyrIContainer, &answered)) || !answered) return nullptr;
    KyrBaseUnknown_var container = KyrAdopt(static_cast<KyrIContainer*>(answered));
    std::unique_ptr<KyrListValKyrBaseUnknown_var> made(duplicate->Duplicate(container));
    if (!made || made->Size() < 1) return nullptr;
    return KyrILinkableObject_var((*made)[1].get());
}
}  // namespace

HRESULT KyrDrwAnnotationComponentForLocalRef::AdjustForLocalRef() {
    KyrBaseUnknown* object = GetImpl();
    KyrIDrwAnnotationComponent_var component(object);
    KyrILinkableObject_var shared;
    if (component) KyrDrwAnnComponentServices::GetLgcObject(component, shared);
    if (!component || KyrDrwAnnComponentServices::UnsetLinkToLgcObject(component) != S_OK) return S_OK;
    KyrISpecObject_var feature(object);
    if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    feature->Build();
    // A build that makes no element of its own would leave the copy without any: it takes a copy of the
    // element it shared, made in its own drawing.
    KyrILinkableObject_var own;
    if (FAILED(KyrDrwAnnComponentServices::GetLgcObject(component, own)) && shared) {
        KyrILinkableObject_var copy = DuplicateInDrawingOf(object, shared);
        if (copy) KyrDrwAnnComponentServices::SetLgcObject(component, copy);
    }
    return S_OK;
}
