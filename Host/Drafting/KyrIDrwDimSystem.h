// A dimension system (late type "DrwDimSystem"): a group of dimensions laid out together. Implemented by the
// library's dimension systems.
#pragma once
#include "KyrLists.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwDimSystem;

class KyrIDrwDimSystem : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Takes an existing dimension in, or makes a new member from an element picked at the position (null: none),
    // measured from the system's reference; the member is returned (one reference for the caller).
    virtual HRESULT CreateSystemDimensions(KyrBaseUnknown* element, KyrBaseUnknown** created,
                                           const KyrMathPoint2D* position, bool flag, int associativity) = 0;
    // Gives a member back to the system's owner.
    virtual HRESULT RemoveDimension(KyrBaseUnknown*) { return E_NOTIMPL; }
    // Appends the member dimensions in order (positions from 1); a negative status on failure.
    virtual HRESULT GetDimensions(KyrListValKyrBaseUnknown_var& dimensions) = 0;
    // The system type: 0 basic, 1 chained, 2 stacked, 3 cumulated, 4 symmetric; E_FAIL with 0 when the system has
    // no model.
    virtual HRESULT GetSystemType(int& type) {
        type = 0;
        return E_FAIL;
    }
    // The base dimension of the system's layout (one reference for the caller).
    virtual HRESULT GetBaseDimension(KyrBaseUnknown** base) {
        if (base) *base = nullptr;
        return E_NOTIMPL;
    }
    // Bit 2 lines the members up, bit 1 aligns their values.
    virtual HRESULT UpdateLayout(int) { return E_NOTIMPL; }
};
typedef KyrSmartPtr<KyrIDrwDimSystem> KyrIDrwDimSystem_var;
