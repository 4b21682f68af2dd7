#include "KyrDrwDimSystemRep.h"

KyrImplementClass(KyrDrwDimSystemRep, Implementation, Kyr2DBagRep, KyrNull);

KyrDrwDimSystemRep::~KyrDrwDimSystemRep() {
    delete _repOfMember;
    delete _memberOfRep;
}

KyrBaseUnknown_var KyrDrwDimSystemRep::Canonical(KyrBaseUnknown* member) {
    KyrBaseUnknown_var canonical;
    if (!member) return canonical;
    void* out = nullptr;
    if (FAILED(member->QueryInterface(IID_KyrBaseUnknown, &out)) || !out) return canonical;
    return KyrAdopt(static_cast<KyrBaseUnknown*>(out));
}

HRESULT KyrDrwDimSystemRep::RegisterMemberRep(KyrBaseUnknown* member, KyrRep* rep) {
    if (!_repOfMember) _repOfMember = new KyrHashObject(TableBuckets);
    if (!_memberOfRep) _memberOfRep = new KyrHashObject(TableBuckets);
    KyrBaseUnknown_var canonical = Canonical(member);
    if (!canonical) return E_FAIL;
    // The member's former sub-representation no longer names it.
    void* former = nullptr;
    if (_repOfMember->Find(canonical.get(), former) && former && former != rep) _memberOfRep->Remove(former);
    const int put = _repOfMember->Insert(canonical.get(), rep);
    // A member registered with no representation has no reverse entry.
    const int back = rep ? _memberOfRep->Insert(rep, canonical.get()) : 1;
    return put && back ? S_OK : E_FAIL;
}

HRESULT KyrDrwDimSystemRep::GetMemberRep(KyrBaseUnknown* member, KyrRep*& rep) {
    rep = nullptr;
    if (!_repOfMember || !member) return E_FAIL;
    KyrBaseUnknown_var canonical = Canonical(member);
    if (!canonical) return E_FAIL;
    void* value = nullptr;
    if (!_repOfMember->Find(canonical.get(), value)) return E_FAIL;
    rep = static_cast<KyrRep*>(value);
    return S_OK;
}

HRESULT KyrDrwDimSystemRep::QueryMemberObject(KyrRep* rep, const KyrIID& iid, void** out) {
    if (out) *out = nullptr;
    if (!_memberOfRep || !rep || !out) return E_FAIL;
    auto* member = static_cast<KyrBaseUnknown*>(_memberOfRep->Locate(rep));
    if (!member) return E_FAIL;
    return member->QueryInterface(iid, out);
}

HRESULT KyrDrwDimSystemRep::ResetMemberReps() {
    delete _repOfMember;
    _repOfMember = nullptr;
    return S_OK;
}
