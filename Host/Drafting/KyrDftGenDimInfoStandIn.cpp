#include "KyrDftGenDimInfoStandIn.h"

KyrImplementClass(KyrDftLinkContextStandIn, Implementation, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrDftGenDimInfoStandIn, Implementation, KyrSpecObject, KyrNull);

void* KyrDftLinkContextStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDftLinkContext) return static_cast<KyrIDftLinkContext*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrDftLinkContextStandIn::GetLinkInputs(KyrBaseUnknown_var& firstInput, KyrBaseUnknown_var& secondInput,
                                                KyrListValKyrIPrdObject_var& productList) {
    firstInput = first;
    secondInput = second;
    productList = products;
    return S_OK;
}

KyrDftGenDimInfoStandIn::KyrDftGenDimInfoStandIn() : KyrSpecObject("DftGenDimInfo", "DftGenDimInfo") {}

void* KyrDftGenDimInfoStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDftGenDimInfo) return static_cast<KyrIDftGenDimInfo*>(this);
    if (iid == IID_KyrISpecObject && !answersSpecObject) return nullptr;
    return KyrSpecObject::QueryOwnInterface(iid);
}

void KyrDftGenDimInfoStandIn::ReleaseContents() {
    // What a test set may hold the dimension that holds this information.
    firstStored = secondStored = firstElement = secondElement = linkContext = firstLink = secondLink = viewObject =
        nullptr;
    KyrSpecObject::ReleaseContents();
}

HRESULT KyrDftGenDimInfoStandIn::SetGeneratingLinks(KyrBaseUnknown* first, int flag, KyrBaseUnknown* second) {
    calls.emplace_back("SetGeneratingLinks");
    firstLink = first;
    secondLink = second;
    linksFlag = flag;
    return S_OK;
}

HRESULT KyrDftGenDimInfoStandIn::GetGeneratingElements(KyrBaseUnknown_var& first, KyrBaseUnknown_var* second) {
    calls.emplace_back("GetGeneratingElements");
    if (FAILED(elementsStatus)) return elementsStatus;
    first = firstElement;
    if (second) *second = secondElement;
    return elementsStatus;
}

HRESULT KyrDftGenDimInfoStandIn::GetLinkContext(KyrBaseUnknown_var& context) {
    calls.emplace_back("GetLinkContext");
    if (FAILED(linkContextStatus)) return linkContextStatus;
    context = linkContext;
    return linkContextStatus;
}

HRESULT KyrDftGenDimInfoStandIn::SetFirstStoredObject(KyrBaseUnknown* object) {
    calls.emplace_back("SetFirstStoredObject");
    firstStored = object;
    return S_OK;
}

HRESULT KyrDftGenDimInfoStandIn::GetFirstStoredObject(KyrBaseUnknown_var& object) {
    calls.emplace_back("GetFirstStoredObject");
    if (FAILED(firstStoredStatus)) return firstStoredStatus;
    object = firstStored;
    return firstStoredStatus;
}

HRESULT KyrDftGenDimInfoStandIn::SetSecondStoredObject(KyrBaseUnknown* object) {
    calls.emplace_back("SetSecondStoredObject");
    secondStored = object;
    return S_OK;
}

HRESULT KyrDftGenDimInfoStandIn::GetSecondStoredObject(KyrBaseUnknown_var& object) {
    calls.emplace_back("GetSecondStoredObject");
    if (FAILED(secondStoredStatus)) return secondStoredStatus;
    object = secondStored;
    return secondStoredStatus;
}

HRESULT KyrDftGenDimInfoStandIn::ComputeWithView(KyrBaseUnknown* view, KyrBaseUnknown_var& object) {
    calls.emplace_back("ComputeWithView");
    views.push_back(view ? view->GetImpl() : nullptr);
    if (FAILED(viewStatus)) return viewStatus;
    object = viewObject;
    return viewStatus;
}

HRESULT KyrDftGenDimInfoStandIn::ComputeWithView(KyrBaseUnknown* view, KyrMathTransformation& transformation) {
    calls.emplace_back("ComputeWithViewTransformation");
    views.push_back(view ? view->GetImpl() : nullptr);
    if (FAILED(viewStatus)) return viewStatus;
    transformation = viewTransformation;
    return viewStatus;
}
