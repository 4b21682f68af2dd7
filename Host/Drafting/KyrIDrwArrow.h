// A drafting arrow ("DrwArrow"): a start and an end point.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwArrow;

class KyrIDrwArrow : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetStartPoint(double& x, double& y) = 0;
    virtual HRESULT SetStartPoint(double x, double y, int mode) = 0;
    virtual HRESULT GetEndPoint(double& x, double& y) = 0;
    virtual HRESULT SetEndPoint(double x, double y, int mode) = 0;
    // The elements attached at the first and at the second end; null where an end is free. By default: E_NOTIMPL.
    virtual HRESULT GetAttachedElements(KyrBaseUnknown_var& first, KyrBaseUnknown_var& second) {
        first = second = nullptr;
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrIDrwArrow> KyrIDrwArrow_var;
