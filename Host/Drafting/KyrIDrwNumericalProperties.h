// The numerical properties of an annotation that shows numbers: for each kind of value, its numerical-display
// description name, precision, number of factors and rest display type.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrLists.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

// Kinds of value of an annotation: the main and the dual value, and the second value of each (a chamfer's second
// measure).
enum NumPropType { NumPropMainValue = 1, NumPropDualValue = 2, NumPropMainSecondValue = 3, NumPropDualSecondValue = 4 };

extern const KyrIID IID_KyrIDrwNumericalProperties;

class KyrIDrwNumericalProperties : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The kinds of value, by the interface's own name.
    typedef ::NumPropType NumPropType;

    virtual HRESULT SetNumericalDescription(NumPropType kind, const KyrUnicodeString& name) = 0;
    virtual HRESULT GetNumericalDescription(NumPropType kind, KyrUnicodeString& name) = 0;
    virtual HRESULT GetListOfAvailableDescriptions(NumPropType kind, KyrListValKyrUnicodeString& names) = 0;
    virtual HRESULT SetPrecision(NumPropType kind, double precision) = 0;
    virtual HRESULT GetPrecision(NumPropType kind, double& precision) = 0;
    virtual HRESULT SetNbFactor(NumPropType kind, int factors) = 0;
    virtual HRESULT GetNbFactor(NumPropType kind, int& factors) = 0;
    virtual HRESULT SetRestDisplayType(NumPropType kind, int type) = 0;
    virtual HRESULT GetRestDisplayType(NumPropType kind, int& type) = 0;
};
typedef KyrSmartPtr<KyrIDrwNumericalProperties> KyrIDrwNumericalProperties_var;
