// Whether and how a dimension drives its 2D geometry: the can-drive test, the value it imposes, the new value,
// the factor between the dimension's value and its constraint's, and the geometry it drives.
#pragma once
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrivingDimServices;

class KyrIDrivingDimServices : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual int CanDrive() = 0;
    virtual double GetDrivingValue() = 0;
    // Applies the value to the driven geometry; a negative status when the geometry refused it.
    virtual HRESULT SetDrivingValue(double value) = 0;
    virtual double GetValueFactor(KyrIAnnDimConstraintGeomHandler_var& handler) = 0;
    virtual HRESULT GetDrivenElements(KyrIAnnDimConstraintGeomHandler_var& handler, KyrBaseUnknown_var& first,
                                      KyrBaseUnknown_var& second, KyrBaseUnknown_var& third) = 0;
};
typedef KyrSmartPtr<KyrIDrivingDimServices> KyrIDrivingDimServices_var;
