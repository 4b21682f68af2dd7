#include "KyrSpecOwnerStandIn.h"

#include <cwchar>
#include <map>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"

KyrImplementClass(KyrSpecOwnerStandIn, CodeExtension, KyrBaseUnknown, KyrNull);

namespace {
struct KyrSpecOwners : KyrSessionState {
    std::map<KyrBaseUnknown*, KyrUnicodeString> owners;
};
}  // namespace

HRESULT KyrSpecOwnerStandIn::SetOwner(const wchar_t* owner) {
    Of(GetImpl()) = owner ? KyrUnicodeString(owner) : KyrUnicodeString();
    return S_OK;
}

HRESULT KyrSpecOwnerStandIn::SetOwner(const KyrUnicodeString& owner) {
    Of(GetImpl()) = owner;
    return S_OK;
}

HRESULT KyrSpecOwnerStandIn::GetOwner(wchar_t** owner) {
    if (!owner) return E_INVALIDARG;
    *owner = nullptr;
    const std::wstring text = Of(GetImpl()).ConvertToWChar();
    if (text.empty()) return S_OK;
    *owner = new wchar_t[text.size() + 1];
    std::wmemcpy(*owner, text.c_str(), text.size() + 1);
    return S_OK;
}

HRESULT KyrSpecOwnerStandIn::GetOwner(KyrUnicodeString& owner) {
    owner = Of(GetImpl());
    return S_OK;
}

HRESULT KyrSpecOwnerStandIn::Attach(const char* lateType) {
    if (KyrDictionary::Find(lateType, KyrIOwner::ClassId())) return S_OK;
    return KyrDictionary::AttachFake(
        lateType, KyrIOwner::ClassId(), [] { return static_cast<KyrBaseUnknown*>(new KyrSpecOwnerStandIn); },
        &KyrCastTo<KyrIOwner, KyrSpecOwnerStandIn>);
}

KyrUnicodeString& KyrSpecOwnerStandIn::Of(KyrBaseUnknown* feature) {
    return KyrHostSession::State<KyrSpecOwners>().owners[feature ? feature->GetImpl() : nullptr];
}
