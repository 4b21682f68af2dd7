#include "KyrSpecObjectExt.h"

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

int KyrSpecObjectExt::Update(KyrBaseUnknown_var domain) {
    if (KyrISpecObject* feature = GetSpecObject()) feature->Update(domain);
    return 0;
}

int KyrSpecObjectExt::IsUpToDate(KyrBaseUnknown_var domain) {
    KyrISpecObject* feature = GetSpecObject();
    return feature ? feature->IsUpToDate(domain) : 1;
}

void KyrSpecObjectExt::SetUpToDate(int upToDate) {
    if (KyrISpecObject* feature = GetSpecObject()) feature->SetUpToDate(upToDate);
}

void KyrSpecObjectExt::MarkForRebuild() {
    if (KyrISpecObject* feature = GetSpecObject()) feature->MarkForRebuild();
}

void KyrSpecObjectExt::remove(int mode) {
    if (KyrISpecObject* feature = GetSpecObject()) feature->remove(mode);
}
