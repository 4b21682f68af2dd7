// The extension lines of a dimension: graphic parameters, gaps and overruns per side, blanking, their three
// points (the two anchors and the centre) and the gaps cut in them. Implemented by the library's extension lines
// on the lines early object; the default bodies answer neutral values for doubles that implement a few.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwDimExtensionLine;

class KyrIDrwDimExtensionLine : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual void GetGraphicParameters(int&, double&) {}
    virtual double GetGap() { return 0.0; }
    virtual void GetSideGaps(double&, double&) {}
    virtual double GetOverrun() { return 0.0; }
    virtual void GetSideOverruns(double&, double&) {}
    virtual int GetLineMode() { return 0; }
    virtual void SetGraphicParameters(int, double) {}
    virtual void SetGap(double) {}
    virtual void SetSideGaps(double, double) {}
    virtual void SetOverrun(double) {}
    virtual void SetSideOverruns(double, double) {}
    virtual void SetLineMode(int) {}
    virtual void SetBlanking(unsigned char, unsigned char) {}
    virtual void GetBlanking(int&, int&) {}
    // The two anchors and, when the third is given, the centre (two doubles each).
    virtual void GetPoints(double*, double*, double* = nullptr) {}
    virtual void SetPoints(double*, double*, double* = nullptr) {}
    virtual HRESULT AddGap(double*, double*, int) { return E_NOTIMPL; }
    virtual HRESULT RemoveGaps(int, double*) { return E_NOTIMPL; }
    virtual bool HasGaps() { return false; }
    virtual HRESULT GetGaps(int&, KyrRawColldouble&, int&, KyrRawColldouble&) { return E_NOTIMPL; }
};
typedef KyrSmartPtr<KyrIDrwDimExtensionLine> KyrIDrwDimExtensionLine_var;
