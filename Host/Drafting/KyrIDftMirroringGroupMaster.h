// An annotation that leads a mirroring group: the group of annotations drawn mirrored with it.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftMirroringGroup;
extern const KyrIID IID_KyrIDftMirroringGroupMaster;

class KyrIDftMirroringGroup : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The group's mirroring data: two values of 32 bytes (the mirroring axis: its point and direction, two
    // doubles each) and one of 16 bytes (two further doubles). E_NOTIMPL, outputs untouched, unless the group
    // has them.
    virtual HRESULT GetMirroringData(double /*first*/[4], double /*second*/[4], double /*third*/[2]) {
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrIDftMirroringGroup> KyrIDftMirroringGroup_var;

class KyrIDftMirroringGroupMaster : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The group the annotation leads; E_NOTIMPL with a null handle unless it leads one.
    virtual HRESULT GetMirroringGroup(KyrIDftMirroringGroup_var& /*group*/) { return E_NOTIMPL; }
};
typedef KyrSmartPtr<KyrIDftMirroringGroupMaster> KyrIDftMirroringGroupMaster_var;
