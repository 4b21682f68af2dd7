// The model of a dimension system (late type "DrwDimSystem"): its stored settings, its member list and the
// character its first member gives it. Implemented by the library's dimension systems; an operation a system
// does not support answers E_NOTIMPL.
#pragma once
#include "KyrAnnSelection.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwDimSystemMdl;

class KyrIDrwDimSystemMdl : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // 0 basic, 1 chained, 2 stacked, 3 cumulated, 4 symmetric.
    virtual HRESULT SetSystemType(unsigned char) { return E_NOTIMPL; }
    virtual HRESULT GetSystemType(int&) { return E_NOTIMPL; }
    virtual HRESULT GetSystemReference(KyrBaseUnknown_var&, KyrMathPoint2D&, const KyrMathPoint2D*,
                                       KyrBaseUnknown_var*) {
        return E_NOTIMPL;
    }
    // The getters answer S_FALSE with 0 for a value never written.
    virtual HRESULT SetOffsetMode(unsigned char) { return E_NOTIMPL; }
    virtual HRESULT GetOffsetMode(int&) { return E_NOTIMPL; }
    virtual HRESULT SetPositioningGap(double) { return E_NOTIMPL; }
    virtual HRESULT GetPositioningGap(double&) { return E_NOTIMPL; }
    virtual HRESULT SetValueAlignment(int) { return E_NOTIMPL; }
    virtual HRESULT GetValueAlignment(int&) { return E_NOTIMPL; }
    virtual HRESULT SetValueOffset(double) { return E_NOTIMPL; }
    virtual HRESULT GetValueOffset(double&) { return E_NOTIMPL; }
    virtual HRESULT SetFunnelMode(unsigned char) { return E_NOTIMPL; }
    virtual HRESULT GetFunnelMode(unsigned char&) { return E_NOTIMPL; }
    virtual HRESULT SetOuterSymbol(unsigned char) { return E_NOTIMPL; }
    virtual HRESULT GetOuterSymbol(int&) { return E_NOTIMPL; }
    virtual HRESULT SetInnerSymbol(unsigned char) { return E_NOTIMPL; }
    virtual HRESULT GetInnerSymbol(int&) { return E_NOTIMPL; }
    virtual HRESULT SetDisplayMode(unsigned char) { return E_NOTIMPL; }
    virtual HRESULT GetDisplayMode(int&) { return E_NOTIMPL; }
    // The first member's dimension type (20 when there is none).
    virtual HRESULT GetDimensionKind(int&) { return E_NOTIMPL; }
    // Measuring mode, representation mode, reference element and angle of the first member's dimension line.
    virtual HRESULT GetDirection(int&, int&, KyrBaseUnknown_var&, double&) { return E_NOTIMPL; }
    virtual HRESULT AddDimensionFromSelection(KyrAnnSelection*, KyrBaseUnknown**, unsigned char, int) {
        return E_NOTIMPL;
    }
    // A pair of doubles (the second the offset), a mode, a flag and an optional point.
    virtual HRESULT RepositionMembers(const double*, int, int, const KyrMathPoint2D*) { return E_NOTIMPL; }
    virtual HRESULT ReleaseDimensions(bool) { return E_NOTIMPL; }
    virtual void SuspendMembersBuild() {}
    virtual void ResumeMembersBuild() {}
    // GetDirection, with the first member's dimension line.
    virtual HRESULT GetDirection(int&, int&, KyrBaseUnknown_var&, double&, KyrBaseUnknown_var&) { return E_NOTIMPL; }
};
typedef KyrSmartPtr<KyrIDrwDimSystemMdl> KyrIDrwDimSystemMdl_var;
