// The frame drawn around the value of a dimension: three description octets and a double.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwDimFrame;

class KyrIDrwDimFrame : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT Refresh() = 0;
    virtual int GetFrameDescription1() = 0;
    virtual int GetFrameDescription2() = 0;
    virtual int GetFrameDescription3() = 0;
    virtual double GetFrameDouble() = 0;
    virtual void SetFrameDescription1(int description) = 0;
    virtual void SetFrameDescription2(int description) = 0;
    virtual void SetFrameDescription3(int description) = 0;
    virtual void SetFrameDouble(double value) = 0;
};
typedef KyrSmartPtr<KyrIDrwDimFrame> KyrIDrwDimFrame_var;
