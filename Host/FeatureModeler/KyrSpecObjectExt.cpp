#include "KyrSpecObjectExt.h"

#include "KyrSpecObject.h"

KyrImplementClass(KyrSpecObjectExt, DataExtension, KyrBaseUnknown, KyrNull);

KyrISpecObject* KyrSpecObjectExt::GetSpecObject() {
    KyrBaseUnknown* feature = GetImpl();
    if (!feature || feature == static_cast<KyrBaseUnknown*>(this)) return nullptr;
    return KyrISpecObject_var(feature).get();
}

KyrISpecObject* KyrSpecObjectExt::GetFather() {
    KyrISpecObject* feature = GetSpecObject();
    return feature ? feature->GetFather() : nullptr;
}

KyrBaseUnknown* KyrSpecObjectExt::GetFeatContainer() {
    KyrISpecObject* feature = GetSpecObject();
    return feature ? feature->GetFeatContainer() : nullptr;
}

HRESULT KyrSpecObjectExt::Build() {
    return S_OK;
}

// The feature routes its update, up-to-date answer and removal to this extension; the base ends them with the
// feature's own, so a feature of the host is not routed back here.
int KyrSpecObjectExt::Update(KyrBaseUnknown_var domain) {
    KyrISpecObject* feature = GetSpecObject();
    if (KyrSpecObject* host = KyrSpecObject::FromComponent(feature))
        host->UpdateNow(domain);
    else if (feature)
        feature->Update(domain);
    return 0;
}

int KyrSpecObjectExt::IsUpToDate(KyrBaseUnknown_var domain) {
    KyrISpecObject* feature = GetSpecObject();
    if (KyrSpecObject* host = KyrSpecObject::FromComponent(feature)) return host->IsUpToDateNow(domain);
    return feature ? feature->IsUpToDate(domain) : 1;
}

void KyrSpecObjectExt::SetUpToDate(int upToDate) {
    if (KyrISpecObject* feature = GetSpecObject()) feature->SetUpToDate(upToDate);
}

void KyrSpecObjectExt::MarkForRebuild() {
    if (KyrISpecObject* feature = GetSpecObject()) feature->MarkForRebuild();
}

void KyrSpecObjectExt::remove(int mode) {
    KyrISpecObject* feature = GetSpecObject();
    if (KyrSpecObject* host = KyrSpecObject::FromComponent(feature))
        host->RemoveNow(mode);
    else if (feature)
        feature->remove(mode);
}

HRESULT KyrSpecObjectExt::Remove(KyrISpecObject* child, int mode) {
    KyrISpecObject* feature = GetSpecObject();
    if (KyrSpecObject* host = KyrSpecObject::FromComponent(feature)) return host->RemoveChildNow(child, mode);
    return feature ? feature->Remove(child, mode) : E_FAIL;
}
