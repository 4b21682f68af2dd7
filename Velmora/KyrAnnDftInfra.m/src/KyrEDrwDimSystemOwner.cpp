/*
 * Spreads one owner name over the members of a dimension system and reads it back as a single
 * name. Both directions first fetch the member list through Members, and the wide-character forms
 * go through the string forms. Reading takes the first member as the reference and compares the
 * others with it.
 */
#include "KyrEDrwDimSystemOwner.h"

#include <cstring>

#include "KyrIDrwDimSystem.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEDrwDimSystemOwner");

KyrImplementClass(KyrEDrwDimSystemOwner, CacheExtension, KyrBaseUnknown, DrwDimSystem);

namespace {
// The success that says the members' owners disagree.
constexpr HRESULT kMembersDisagree = 0x00040202;
}  // namespace

HRESULT KyrEDrwDimSystemOwner::Members(KyrListValKyrBaseUnknown_var& members) {
    KyrIDrwDimSystem_var system(GetImpl());
    if (!KyrCheckPointer(system.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(system->GetDimensions(members)), "")) return E_UNEXPECTED;
    // GetOwner relies on this refusal of an empty list when it takes members[1]; the lists count
    // from 1.
    if (!KyrCheckBool(members.Size() > 0, "")) return E_UNEXPECTED;
    return S_OK;
}

HRESULT KyrEDrwDimSystemOwner::SetOwner(const KyrUnicodeString& owner) {
    KyrListValKyrBaseUnknown_var members;
    HRESULT hr = Members(members);
    if (FAILED(hr)) return hr;
    for (int i = 1; i <= members.Size(); ++i) {
        KyrIOwner_var member(members[i].get());
        if (!KyrCheckPointer(member.get(), KYR_CHECK_NULL_HANDLER)) continue;
        hr |= member->SetOwner(owner);
    }
    return hr;
}

HRESULT KyrEDrwDimSystemOwner::SetOwner(const wchar_t* owner) {
    // A null pointer sets an empty owner.
    return SetOwner(owner ? KyrUnicodeString(owner) : KyrUnicodeString());
}

HRESULT KyrEDrwDimSystemOwner::GetOwner(KyrUnicodeString& owner) {
    owner = KyrUnicodeString();
    KyrListValKyrBaseUnknown_var members;
    HRESULT hr = Members(members);
    if (FAILED(hr)) return hr;
    KyrIOwner_var first(members[1].get());
    if (!KyrCheckPointer(first.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    first->GetOwner(owner);
    HRESULT result = S_OK;
    for (int i = 2; i <= members.Size(); ++i) {
        KyrIOwner_var member(members[i].get());
        if (!KyrCheckPointer(member.get(), KYR_CHECK_NULL_HANDLER)) continue;
        KyrUnicodeString other;
        result |= member->GetOwner(other);
        // Compare answers 1 for equal names. At the first other answer the scan stops, and owner
        // still holds the first member's name.
        if (other.Compare(owner) != 1) return kMembersDisagree;
    }
    return result;
}

HRESULT KyrEDrwDimSystemOwner::GetOwner(wchar_t** owner) {
    if (!KyrCheckPointer(owner, "")) return E_UNEXPECTED;
    *owner = nullptr;
    KyrUnicodeString text;
    const HRESULT hr = GetOwner(text);
    if (!KyrCheckBool(SUCCEEDED(hr), "")) return E_UNEXPECTED;
    const std::wstring wide = text.ConvertToWChar();
    if (!wide.empty()) {
        *owner = new wchar_t[wide.size() + 1];
        // The size counts the closing null: two characters need a buffer of three. The caller owns
        // it and frees it with delete[]; an empty name leaves *owner null.
        std::memcpy(*owner, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    }
    // This can be the disagreement code, which is a success, so callers must look beyond
    // SUCCEEDED.
    return hr;
}
