// The representation of a dimension system: a bag of its members' representations that remembers which member
// each sub-representation belongs to, and back (two tables made on the first registration).
#pragma once
#include "Kyr2DRep.h"
#include "KyrHashObject.h"
#include "KyrSmartPtr.h"

class KyrDrwDimSystemRep : public Kyr2DBagRep {
    KyrDeclareClass;

public:
    KyrDrwDimSystemRep() = default;
    ~KyrDrwDimSystemRep() override;
    KyrDrwDimSystemRep(const KyrDrwDimSystemRep&) = delete;
    KyrDrwDimSystemRep& operator=(const KyrDrwDimSystemRep&) = delete;

    // Registers the member's sub-representation (may be null): S_OK, E_FAIL for a null member.
    virtual HRESULT RegisterMemberRep(KyrBaseUnknown* member, KyrRep* rep);
    // The member registered for the sub-representation asked for the interface: its answer, E_FAIL when none.
    virtual HRESULT QueryMemberObject(KyrRep* rep, const KyrIID& iid, void** out);
    // The sub-representation registered for the member: S_OK, E_FAIL when none is registered.
    virtual HRESULT GetMemberRep(KyrBaseUnknown* member, KyrRep*& rep);
    // Drops the member-to-representation table (the reverse one stays); S_OK.
    virtual HRESULT ResetMemberReps();

    // The buckets each table starts with.
    static constexpr int TableBuckets = 101;

private:
    // The canonical component of a member, null when it has none.
    static KyrBaseUnknown_var Canonical(KyrBaseUnknown* member);

    KyrHashObject* _repOfMember = nullptr;
    KyrHashObject* _memberOfRep = nullptr;
};
