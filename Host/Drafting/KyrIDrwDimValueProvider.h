// A feature that gives the value of the dimensions measured on the geometry it produced.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwDimValueProvider;

class KyrIDrwDimValueProvider : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The value (model units or radians): S_OK; a failure leaves it untouched.
    virtual HRESULT GetValue(double& value) = 0;
};
typedef KyrSmartPtr<KyrIDrwDimValueProvider> KyrIDrwDimValueProvider_var;

// The stand-in's provider: answers the value and status a test gives and counts the calls.
class KyrDimValueProviderStandIn : public KyrIDrwDimValueProvider {
    KyrDeclareClass;

public:
    KyrDimValueProviderStandIn(double value, HRESULT status = S_OK) : value(value), status(status) {}
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetValue(double& answer) override;

    double value;
    HRESULT status;
    int calls = 0;
};
