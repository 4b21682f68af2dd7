// The host's axis system of a generation ("DftAxisSystem"): the object it stands for and, once given, its 3D
// axis (it answers itself as its 3D axis system).
#pragma once
#include "KyrIDftAxisSysteme.h"
#include "KyrIMf3DAxisSystem.h"
#include "KyrSpecObject.h"

class KyrDftAxisSystemStandIn : public KyrSpecObject, public KyrIDftAxisSysteme, public KyrIMf3DAxisSystem {
    KyrDeclareClass;

public:
    KyrDftAxisSystemStandIn();
    void* QueryOwnInterface(const KyrIID& iid) override;
    // Itself, the object the links analyzer places.
    HRESULT GetObject(KyrBaseUnknown_var& object) override;
    // Itself once an axis is given; E_FAIL with null before.
    HRESULT Get3DAxisSystem(KyrBaseUnknown_var& axisSystem) override;
    HRESULT GetAxis(KyrMathAxis& axis) override;
    void SetAxis(const KyrMathAxis& axis) {
        _axis = axis;
        _hasAxis = true;
    }

private:
    KyrMathAxis _axis;
    bool _hasAxis = false;
};
