// An element that leads a mirroring group: the group gives the mirroring the legacy drawing applies to the
// element (two 32-byte values and one 16-byte value: four, four and two doubles).
#pragma once
#include "KyrSmartPtr.h"

class KyrDftMirroringGroup {
  public:
    // The mirroring data: S_OK, E_FAIL while the group has none.
    HRESULT GetMirroringData(double first[4], double second[4], double third[2]) const;
    void SetMirroringData(const double first[4], const double second[4], const double third[2]);

  private:
    bool _set = false;
    double _first[4] = {0, 0, 0, 0};
    double _second[4] = {0, 0, 0, 0};
    double _third[2] = {0, 0};
};

extern const KyrIID IID_KyrIDftMirroringGroupMaster;

class KyrIDftMirroringGroupMaster : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

  public:
    // The group the element leads (kept by the element), null when none.
    virtual KyrDftMirroringGroup* GetMirroringGroup() = 0;
};
typedef KyrSmartPtr<KyrIDftMirroringGroupMaster> KyrIDftMirroringGroupMaster_var;
