// The host's markupable base of annotation components: in the box mode a markup keeps its place in the frame of
// the component's box (GetBox: corners B1, B2, B3, B4, B1-B2 and B1-B3 two sides): the local point holds its two
// coordinates along B1-B2 and B1-B3 as fractions of those sides, the delta 0. The hooks let an extension
// filter the codes it handles.
#pragma once
#include "KyrDrwMarkupableExt.h"

class KyrDrwAnnotationComponentForMarkupable : public KyrDrwMarkupableExt {
    KyrDeclareClass;

public:
    // The box mode (5); any other mode gives E_FAIL. A degenerate box gives E_FAIL, outputs untouched.
    HRESULT ComputeLocalPoint(KyrMathPoint2D& local, double& delta, const KyrMathPoint2D& viewPoint,
                              KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode, const unsigned char& flag,
                              const int& version) override;
    HRESULT ComputeViewPoint(KyrMathPoint2D& viewPoint, const KyrMathPoint2D& local, double delta,
                             KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode,
                             const int& version) override;

    // What the hooks answer, for the host's code filtering.
    HRESULT FilterCode(int code, int second, unsigned char* result) { return DoFilterCode(code, second, result); }
    HRESULT GetCodeTolerance(int code, double* tolerance) { return DoGetCodeTolerance(code, tolerance); }
    bool IsSpecificCode(int code) { return DoIsSpecificCode(code); }

protected:
    // Every code passes, with no tolerance, none is specific.
    virtual HRESULT DoFilterCode(int code, int second, unsigned char* result);
    virtual HRESULT DoGetCodeTolerance(int code, double* tolerance);
    virtual bool DoIsSpecificCode(int code);
    // The corners of the component's box (its GetBox); false without component.
    virtual bool DoGetBox(KyrMathPoint2D corners[4]);
};
