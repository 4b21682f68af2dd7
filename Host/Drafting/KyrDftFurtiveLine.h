// A furtive line: a segment from a start point to an end point, as a 2D curve (IDMCurve2D) and a 2D line
// (IDMLine2D). Its parameter is the length from its start. Its line data are its start and unit direction.
#pragma once
#include "IDMCurve2D.h"
#include "IDMLine2D.h"
#include "KyrDftFurtiveGeometry.h"
#include "KyrMathVector2D.h"

class KyrDftFurtiveLine : public KyrDftFurtiveGeometry, public IDMCurve2D, public IDMLine2D {
    KyrDeclareClass;

public:
    KyrDftFurtiveLine(const KyrMathPoint2D& start, const KyrMathPoint2D& end, KyrBaseUnknown* owner = nullptr)
        : KyrDftFurtiveGeometry(owner), _start(start), _end(end) {}
    void* QueryOwnInterface(const KyrIID& iid) override;

    // The line data: origin (the start) and unit direction (start to end). S_OK; E_FAIL, both untouched, for a
    // segment whose ends coincide.
    HRESULT GetLineData(KyrMathPoint2D& origin, KyrMathVector2D& direction) const;
    // Moves the ends. S_OK.
    HRESULT SetPoints(const KyrMathPoint2D& start, const KyrMathPoint2D& end);
    const KyrMathPoint2D& GetStart() const { return _start; }
    const KyrMathPoint2D& GetEnd() const { return _end; }

    // IDMCurve2D: parameters 0 and the length; the two ends; start + p along the direction (E_FAIL for a null
    // segment).
    HRESULT GetParamExtremities(double& start, double& end) override;
    HRESULT GetEndPoints(KyrMathPoint2D& start, KyrMathPoint2D& end) override;
    HRESULT EvalPoint(double parameter, KyrMathPoint2D& point) override;
    // IDMLine2D: the unit direction (E_FAIL for a null segment) and the start.
    HRESULT GetDirection(KyrMathDirection2D& direction) override;
    HRESULT GetOrigin(KyrMathPoint2D& origin) override;

private:
    KyrMathPoint2D _start, _end;
};
typedef KyrSmartPtr<KyrDftFurtiveLine> KyrDftFurtiveLine_var;
