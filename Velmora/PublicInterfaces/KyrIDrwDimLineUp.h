// The alignment of the values of a dimension system's members ("DrwDimSystem").
#pragma once
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwDimLineUp;

class KyrIDrwDimLineUp : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Lines the members up, the base member's dimension line first moved through the point when one is given;
    // E_FAIL when the system has no layout.
    virtual HRESULT LineUp(const KyrMathPoint2D* point) = 0;
    // Aligns the members' values on the system's value alignment.
    virtual HRESULT AlignValues() { return E_NOTIMPL; }
    virtual HRESULT GetBaseValuePosition(KyrMathPoint2D& position) {
        position = KyrMathPoint2D(0.0, 0.0);
        return E_NOTIMPL;
    }
    virtual HRESULT AddFunnel(unsigned char) { return E_NOTIMPL; }
    virtual HRESULT AddDimension(KyrBaseUnknown*, unsigned char) { return E_NOTIMPL; }
    virtual HRESULT RemoveDimension(KyrBaseUnknown*) { return E_NOTIMPL; }
    // The base dimension of the layout (one reference for the caller).
    virtual HRESULT GetBaseDimension(KyrBaseUnknown** base) {
        if (base) *base = nullptr;
        return E_NOTIMPL;
    }
    virtual HRESULT SetOffset(double) { return E_NOTIMPL; }
    virtual HRESULT SetOffsetMode(int) { return E_NOTIMPL; }
    virtual HRESULT ResetEngine() { return S_OK; }
    virtual HRESULT SetValueAlignmentData(int, double) { return E_NOTIMPL; }
};
typedef KyrSmartPtr<KyrIDrwDimLineUp> KyrIDrwDimLineUp_var;
