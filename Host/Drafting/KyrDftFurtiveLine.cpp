#include "KyrDftFurtiveLine.h"

KyrImplementClass(KyrDftFurtiveLine, Implementation, KyrDftFurtiveGeometry, KyrNull);

void* KyrDftFurtiveLine::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_IDMCurve2D) return static_cast<IDMCurve2D*>(this);
    if (iid == IID_IDMLine2D) return static_cast<IDMLine2D*>(this);
    return KyrDftFurtiveGeometry::QueryOwnInterface(iid);
}

HRESULT KyrDftFurtiveLine::GetLineData(KyrMathPoint2D& origin, KyrMathVector2D& direction) const {
    KyrMathVector2D along = _end - _start;
    if (along.Normalize() == 0) return E_FAIL;
    origin = _start;
    direction = along;
    return S_OK;
}

HRESULT KyrDftFurtiveLine::SetPoints(const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
    _start = start;
    _end = end;
    return S_OK;
}

HRESULT KyrDftFurtiveLine::GetParamExtremities(double& start, double& end) {
    start = 0.0;
    end = (_end - _start).Norm();
    return S_OK;
}

HRESULT KyrDftFurtiveLine::GetEndPoints(KyrMathPoint2D& start, KyrMathPoint2D& end) {
    start = _start;
    end = _end;
    return S_OK;
}

HRESULT KyrDftFurtiveLine::EvalPoint(double parameter, KyrMathPoint2D& point) {
    KyrMathPoint2D origin;
    KyrMathVector2D direction;
    if (FAILED(GetLineData(origin, direction))) return E_FAIL;
    point = origin + direction * parameter;
    return S_OK;
}

HRESULT KyrDftFurtiveLine::GetDirection(KyrMathDirection2D& direction) {
    KyrMathPoint2D origin;
    KyrMathVector2D along;
    if (FAILED(GetLineData(origin, along))) return E_FAIL;
    direction = KyrMathDirection2D(along.GetX(), along.GetY());
    return S_OK;
}

HRESULT KyrDftFurtiveLine::GetOrigin(KyrMathPoint2D& origin) {
    origin = _start;
    return S_OK;
}
