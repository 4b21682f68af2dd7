// A 2D curve of the legacy 2D modeler.
#pragma once
#include "KyrMathPoint2D.h"
#include "KyrMathVector2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_IDMCurve2D;

class IDMCurve2D : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The parameters of the curve's start and end.
    virtual HRESULT GetParamExtremities(double& start, double& end) = 0;
    // The points of the curve's start and end; a curve that gives none answers E_NOTIMPL.
    virtual HRESULT GetEndPoints(KyrMathPoint2D&, KyrMathPoint2D&) { return E_NOTIMPL; }
    // The point of the curve at that parameter; a curve that gives none answers E_NOTIMPL.
    virtual HRESULT EvalPoint(double, KyrMathPoint2D&) { return E_NOTIMPL; }
    // The parameter of the curve's point nearest to that point (the options are kept for the host's signature); a
    // curve that gives none answers E_NOTIMPL.
    virtual HRESULT GetParamOnCurve(const KyrMathPoint2D&, double& parameter, int = 1, int = 0, int = 0) {
        (void)parameter;
        return E_NOTIMPL;
    }
    // The curve's first derivative at that parameter (its tangent, not unit); a curve that gives none answers
    // E_NOTIMPL.
    virtual HRESULT EvalFirstDeriv(double, KyrMathVector2D&) { return E_NOTIMPL; }
    // The parameter length of one turn of a closed curve (a circle's); a curve that gives none answers E_NOTIMPL.
    virtual HRESULT GetCurvePeriod(double&) { return E_NOTIMPL; }
};
typedef KyrSmartPtr<IDMCurve2D> IDMCurve2D_var;
