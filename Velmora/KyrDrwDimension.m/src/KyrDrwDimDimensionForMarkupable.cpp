#include "KyrDrwDimDimensionForMarkupable.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "KyrAssocPosToolbox.h"
#include "KyrDibTolerances.h"
#include "KyrDrwDimDimensionServices.h"
#include "KyrDrwOldDimServices.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnDimension.h"
#include "KyrIAnnPresentation.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimExtensionLineLinear.h"
#include "KyrIDrwDimFunnel.h"
#include "KyrILgcDimension.h"
#include "KyrILinkableObject.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionForMarkupable");

KyrImplementClass(KyrDrwDimDimensionForMarkupable, DataExtension, KyrDrwAnnotationComponentForMarkupable, DrwDimension);

namespace {
KyrMathPoint2D PointOf(const double* p) {
    return KyrMathPoint2D(p[0], p[1]);
}

bool RadiusLike(int type) {
    return type == 5 || type == 9 || type == 23;
}

// Modes 0 and 1 count as 3.
int EdgeMode(KyrAssProjectingMode mode) {
    return (mode == 0 || mode == 1) ? 3 : static_cast<int>(mode);
}

// The geometry of the edges: A, B the anchor points, C, D the ends of the dimension line, E3 the third
// extension-line point.
struct Edges {
    KyrMathPoint2D A, B, C, D, E3;
    bool f1 = false, f2 = false;
    double h = 0.0, w = 0.0;
};

bool ReadEdges(const KyrIDrwDimDimension_var& dimension, Edges& e) {
    KyrIDrwDimExtensionLine_var extension = dimension->GetExtensionLine();
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!extension || !line) return false;
    double e1[2] = {0, 0}, e2[2] = {0, 0}, e3[2] = {0, 0}, d1[2] = {0, 0}, d2[2] = {0, 0}, d3[2] = {0, 0};
    extension->GetPoints(e1, e2, e3);
    line->GetPoints(d1, d2, d3);
    e.A = PointOf(e1);
    e.B = PointOf(e2);
    e.E3 = PointOf(e3);
    e.C = PointOf(d1);
    e.D = PointOf(d2);
    return true;
}

// The funnel flags, height and width (the view scale taken out), and the leader order applied. S_OK, or the
// failure the funnel's scales give.
HRESULT ReadFunnel(const KyrIDrwDimDimension_var& dimension, Edges& e) {
    KyrIDrwDimExtensionLineLinear_var linear(dimension->GetExtensionLine().get());
    if (!linear || !linear->HasFunnel()) return S_OK;
    if (KyrIDrwDimFunnel_var funnel = linear->GetFunnel()) {
        KyrIAnnPresentation_var presentation(dimension.get());
        if (!KyrCheckPointer(presentation.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        KyrIAnn2DPresentationContext_var context;
        presentation->Get2DPresentationContext(context);
        if (!KyrCheckPointer(context.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        double s = 1.0, s2 = 1.0;
        context->GetScale(s, s2);
        if (s != s2 || !(s > 0.0)) return E_FAIL;
        e.h = funnel->GetHeight() / s;
        e.w = funnel->GetWidth() / s;
        if (funnel->GetSide() == 1) e.w = -e.w;
        const int m = funnel->GetMode();
        e.f1 = m == 0 || m == 2;
        e.f2 = m == 1 || m == 2;
    }
    if (!KyrIAnnDimension_var(dimension.get())) {
        KyrILinkableObject_var linked;
        KyrDrwOldDimServices::GetLgcObject(KyrISpecObject_var(dimension.get()), linked);
        if (KyrILgcDimension_var legacy(linked.get()); legacy) {
            int first = 0, second = 0;
            legacy->GetExtensionLineNumbers(first, second);
            if (!(first == 1 || second == 2)) std::swap(e.f1, e.f2);
        }
    }
    return S_OK;
}

// The funnel edge of a side (1 or 2): from the end of its extension line moved by the width along the dimension
// line, outwards, then back by the height along the extension line.
void FunnelEdge(const Edges& e, int side, KyrMathPoint2D& p, KyrMathPoint2D& q) {
    const KyrMathPoint2D& end = side == 1 ? e.C : e.D;
    const KyrMathPoint2D& anchor = side == 1 ? e.A : e.B;
    const KyrMathVector2D u = (e.D - e.C) / (e.D - e.C).Norm(), along = (end - anchor) / (end - anchor).Norm();
    p = end + u * (side == 1 ? -e.w : e.w);
    q = p - along * e.h;
}

double DistanceToLine(const KyrMathPoint2D& p, const KyrMathPoint2D& a, const KyrMathPoint2D& b) {
    const KyrMathVector2D d = b - a;
    return std::fabs(d.Cross(p - a)) / d.Norm();
}
double Parameter(const KyrMathPoint2D& p, const KyrMathPoint2D& a, const KyrMathPoint2D& b) {
    const KyrMathVector2D d = b - a;
    return (p - a).Dot(d) / d.SquareNorm();
}

// The edge positioning of a local point.
HRESULT EdgeLocalPoint(const KyrIDrwDimDimension_var& dimension, KyrMathPoint2D& local, double& delta,
                       const KyrMathPoint2D& P, KyrAssPositioningBehavior behavior, unsigned char flag) {
    Edges e;
    if (!ReadEdges(dimension, e)) return E_FAIL;
    const double tol = KyrDibTolerances::GetTolerance(1);
    if (RadiusLike(dimension->GetDimType())) {
        const bool useD1 = (e.D - e.B).Norm() <= tol;
        double ratio = 0.0;
        const HRESULT status = KyrAssocPosToolbox::GetRatioAndDeltaFromCircularEdge(behavior, e.D, useD1 ? e.C : e.B,
                                                                                    e.E3, P, ratio, delta, local, flag);
        local.SetCoord(ratio, useD1 ? 1.0 : 0.0);
        return status;
    }
    const HRESULT funnel = ReadFunnel(dimension, e);
    if (FAILED(funnel)) return funnel;
    double dist1 = 1e7, dist2 = 1e7;
    KyrMathPoint2D fp1, fq1, fp2, fq2;
    const bool side1 = (e.C - e.A).Norm() > tol, side2 = (e.D - e.B).Norm() > tol;
    // The distance to a valid side's edge: its funnel edge when it has one beside the point, else its extension
    // line.
    auto distance = [&](int side, bool& funnelled, KyrMathPoint2D& fp, KyrMathPoint2D& fq, double& dist) {
        dist = side == 1 ? DistanceToLine(P, e.A, e.C) : DistanceToLine(P, e.B, e.D);
        if (!funnelled) return true;
        if ((e.D - e.C).Norm() == 0.0) return false;
        FunnelEdge(e, side, fp, fq);
        if ((fq - fp).Norm() > tol && Parameter(P, fp, fq) <= 1.0)
            dist = DistanceToLine(P, fp, fq);
        else
            funnelled = false;
        return true;
    };
    if (side1 && !distance(1, e.f1, fp1, fq1, dist1)) return E_FAIL;
    if (side2 && !distance(2, e.f2, fp2, fq2, dist2)) return E_FAIL;
    double code = 1.0;
    KyrMathPoint2D start = e.A, end = e.C;
    if (!side1 && !side2) {
        code = 5.0;
        if (!((e.B - e.A).Norm() > tol)) {
            local.SetCoord(0.0, 5.0);
            return S_OK;
        }
        start = e.A;
        end = e.B;
    } else if (dist2 < dist1) {
        code = e.f2 ? 4.0 : 2.0;
        start = e.f2 ? fp2 : e.B;
        end = e.f2 ? fq2 : e.D;
    } else {
        code = e.f1 ? 3.0 : 1.0;
        start = e.f1 ? fp1 : e.A;
        end = e.f1 ? fq1 : e.C;
    }
    local.SetCoord(local.GetX(), code);
    double ratio = 0.0;
    const HRESULT status =
        KyrAssocPosToolbox::GetRatioAndDeltaFromLinearEdge(behavior, start, end, P, local, ratio, delta, flag);
    local.SetCoord(ratio, code);
    return status;
}

HRESULT EdgeViewPoint(const KyrIDrwDimDimension_var& dimension, KyrMathPoint2D& viewPoint, const KyrMathPoint2D& L,
                      double delta, KyrAssPositioningBehavior behavior) {
    Edges e;
    if (!ReadEdges(dimension, e)) return E_FAIL;
    if (RadiusLike(dimension->GetDimType()))
        return KyrAssocPosToolbox::GetViewPointFromCircularEdge(behavior, e.D, L.GetY() == 1.0 ? e.C : e.B, e.E3,
                                                                L.GetX(), delta, viewPoint);
    const HRESULT funnel = ReadFunnel(dimension, e);
    if (FAILED(funnel)) return funnel;
    KyrMathPoint2D fp1, fq1, fp2, fq2;
    if (e.f1) {
        if ((e.D - e.C).Norm() == 0.0 || (e.C - e.A).Norm() == 0.0) return E_FAIL;
        FunnelEdge(e, 1, fp1, fq1);
    }
    if (e.f2) {
        if ((e.D - e.C).Norm() == 0.0 || (e.D - e.B).Norm() == 0.0) return E_FAIL;
        FunnelEdge(e, 2, fp2, fq2);
    }
    KyrMathPoint2D start = e.A, end = e.B;
    if (L.GetY() == 1.0) {
        end = e.C;
    } else if (L.GetY() == 2.0) {
        start = e.B;
        end = e.D;
    } else if (L.GetY() == 3.0) {
        start = fp1;
        end = fq1;
    } else if (L.GetY() == 4.0) {
        start = fp2;
        end = fq2;
    }
    return KyrAssocPosToolbox::GetViewPointFromLinearEdge(behavior, start, end, L.GetX(), delta, L, viewPoint);
}

// The end of the dimension line mode 4 measures from, and the direction it measures along.
void EndFrame(int type, const KyrMathPoint2D& end, const KyrMathPoint2D& D1, const KyrMathPoint2D& D2,
              const KyrMathPoint2D& D3, KyrMathVector2D& direction) {
    if (type == 4) {
        const KyrMathVector2D v = end - D3;
        direction = KyrMathVector2D(-v.GetY(), v.GetX());
    } else {
        direction = D2 - D1;
    }
    const double n = direction.Norm();
    if (n > 0) direction = direction / n;
}

bool LinePoints(const KyrIDrwDimDimension_var& dimension, KyrMathPoint2D& D1, KyrMathPoint2D& D2, KyrMathPoint2D& D3) {
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!line) return false;
    double a[2] = {0, 0}, b[2] = {0, 0}, c[2] = {0, 0};
    line->GetPoints(a, b, c);
    D1 = PointOf(a);
    D2 = PointOf(b);
    D3 = PointOf(c);
    return true;
}
}  // namespace

KyrDrwDimDimensionForMarkupable* KyrDrwDimDimensionForMarkupable::CreateInstance() {
    return new (std::nothrow) KyrDrwDimDimensionForMarkupable;
}

HRESULT KyrDrwDimDimensionForMarkupable::GetCharacteristicPoints(int, KyrListValKyrMathPoint2D&) {
    return E_FAIL;
}

HRESULT KyrDrwDimDimensionForMarkupable::ComputeLocalPoint(KyrMathPoint2D& local, double& delta,
                                                           const KyrMathPoint2D& viewPoint,
                                                           KyrAssPositioningBehavior behavior,
                                                           KyrAssProjectingMode mode, const unsigned char& flag,
                                                           const int& version) {
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!std::isfinite(viewPoint.GetX()) || !std::isfinite(viewPoint.GetY())) return E_INVALIDARG;
    const KyrMathPoint2D P = viewPoint;
    const int type = dimension->GetDimType();
    switch (EdgeMode(mode)) {
        case 3:
            return EdgeLocalPoint(dimension, local, delta, P, behavior, flag);
        case 4: {
            KyrMathPoint2D D1, D2, D3;
            if (!LinePoints(dimension, D1, D2, D3)) return E_FAIL;
            const bool second = (P - D2).Norm() < (P - D1).Norm();
            const KyrMathPoint2D end = second ? D2 : D1;
            KyrMathVector2D direction;
            EndFrame(type, end, D1, D2, D3, direction);
            delta = (P - end).Dot(direction);
            local.SetCoord(second ? 2.0 : 1.0, 0.0);
            return S_OK;
        }
        case 5:
            return KyrDrwAnnotationComponentForMarkupable::ComputeLocalPoint(local, delta, P, behavior, mode, flag,
                                                                             version);
        case 6: {
            KyrMathPoint2D D1, D2, D3;
            if (!LinePoints(dimension, D1, D2, D3)) return E_FAIL;
            double ratio = 0.0;
            HRESULT status = E_FAIL;
            if (type == 4) {
                status = KyrAssocPosToolbox::GetRatioAndDeltaFromCircularEdge(behavior, D1, D2, D3, P, ratio, delta,
                                                                              local, flag);
            } else {
                local.SetCoord(local.GetX(), 0.0);
                status =
                    KyrAssocPosToolbox::GetRatioAndDeltaFromLinearEdge(behavior, D1, D2, P, local, ratio, delta, flag);
            }
            local.SetCoord(ratio, 0.0);
            return status;
        }
        case 7:
        case 11: {
            double ratio = 0.0, d = 0.0;
            if (FAILED(
                    KyrDrwDimDimensionServices::GetLDCRatioAndDelta(dimension, EdgeMode(mode), behavior, P, ratio, d)))
                return E_FAIL;
            local.SetCoord(ratio, 0.0);
            delta = d;
            return S_OK;
        }
        default:
            return E_FAIL;
    }
}

HRESULT KyrDrwDimDimensionForMarkupable::ComputeViewPoint(KyrMathPoint2D& viewPoint, const KyrMathPoint2D& local,
                                                          double delta, KyrAssPositioningBehavior behavior,
                                                          KyrAssProjectingMode mode, const int& version) {
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!std::isfinite(local.GetX()) || !std::isfinite(local.GetY()) || !std::isfinite(delta)) return E_INVALIDARG;
    const KyrMathPoint2D L = local;
    const int type = dimension->GetDimType();
    switch (EdgeMode(mode)) {
        case 3:
            return EdgeViewPoint(dimension, viewPoint, L, delta, behavior);
        case 4: {
            KyrMathPoint2D D1, D2, D3;
            if (!LinePoints(dimension, D1, D2, D3)) return E_FAIL;
            const KyrMathPoint2D end = type == 4 ? (L.GetX() == 1.0 ? D1 : D2) : (L.GetX() == 2.0 ? D2 : D1);
            KyrMathVector2D direction;
            EndFrame(type, end, D1, D2, D3, direction);
            viewPoint = delta != 0.0 ? end + direction * delta : end;
            return S_OK;
        }
        case 5:
            return KyrDrwAnnotationComponentForMarkupable::ComputeViewPoint(viewPoint, L, delta, behavior, mode,
                                                                            version);
        case 6: {
            KyrMathPoint2D D1, D2, D3;
            if (!LinePoints(dimension, D1, D2, D3)) return E_FAIL;
            if (type == 4)
                return KyrAssocPosToolbox::GetViewPointFromCircularEdge(behavior, D1, D2, D3, L.GetX(), delta,
                                                                        viewPoint);
            return KyrAssocPosToolbox::GetViewPointFromLinearEdge(behavior, D1, D2, L.GetX(), delta, L, viewPoint);
        }
        case 7:
        case 11: {
            // Mode 11 comes back through the same service as mode 7, so that it round-trips.
            double ratio = L.GetX();
            return SUCCEEDED(KyrDrwDimDimensionServices::GetLDCViewPoint(dimension, EdgeMode(mode), behavior, ratio,
                                                                         delta, viewPoint))
                       ? S_OK
                       : E_FAIL;
        }
        default:
            return E_FAIL;
    }
}

namespace {
// The frame of a direction's line: the dimension line from D2 through D1 (unit scale, direction l) and the unit
// direction U the reference point carries. E_FAIL, reported where the dimension fails, otherwise S_OK.
struct DirectionFrame {
    KyrMathPoint2D D1, D2;
    KyrMathVector2D l, U;
};
HRESULT ReadDirectionFrame(KyrBaseUnknown* feature, const KyrMathPoint2D& reference, DirectionFrame& frame) {
    KyrIDrwDimDimension_var dimension(feature);
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_FAIL;
    KyrMathPoint2D D3;
    if (!KyrCheckBool(LinePoints(dimension, frame.D1, frame.D2, D3), "")) return E_FAIL;
    const KyrMathVector2D lambda = frame.D1 - frame.D2;
    if (!KyrCheckBool(lambda.Norm() > 0.0, "")) return E_FAIL;
    frame.l = lambda / lambda.Norm();
    frame.U = KyrMathVector2D(reference.GetX(), reference.GetY());
    const double n = frame.U.Norm();
    if (!(n > 0.0) || !std::isfinite(n)) return E_FAIL;
    frame.U = frame.U / n;
    return S_OK;
}
}  // namespace

HRESULT KyrDrwDimDimensionForMarkupable::ComputeReferenceData(KyrMathPoint2D& reference, double& first, double& second,
                                                              const KyrMathPoint2D& viewPoint,
                                                              KyrAssPositioningBehavior behavior,
                                                              KyrAssProjectingMode mode, const unsigned char& flag,
                                                              const int& version) {
    if (mode != KyrAssProjectingDirection)
        return ComputeLocalPoint(reference, first, viewPoint, behavior, mode, flag, version);
    DirectionFrame f;
    if (FAILED(ReadDirectionFrame(GetImpl(), reference, f))) return E_FAIL;
    // The line M through the view point along -U meets the dimension line where viewPoint = D2 + b l + a U.
    const double denominator = f.l.Cross(f.U);
    if (std::fabs(denominator) < 1e-12) {
        first = second = std::min((viewPoint - f.D2).Norm(), (viewPoint - f.D1).Norm()) / 2.0;
        return S_OK;
    }
    const KyrMathVector2D w = viewPoint - f.D2;
    first = f.l.Cross(w) / denominator;   // along M
    second = w.Cross(f.U) / denominator;  // along the dimension line
    return S_OK;
}

HRESULT KyrDrwDimDimensionForMarkupable::ComputeViewPointFromReferenceData(
    KyrMathPoint2D& viewPoint, const KyrMathPoint2D& reference, double first, double second,
    KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode, const int& version) {
    if (mode != KyrAssProjectingDirection)
        return ComputeViewPoint(viewPoint, reference, first, behavior, mode, version);
    DirectionFrame f;
    if (FAILED(ReadDirectionFrame(GetImpl(), reference, f))) return E_FAIL;
    viewPoint = f.D2 + f.l * second + f.U * first;
    return S_OK;
}

HRESULT KyrDrwDimDimensionForMarkupable::DoFilterCode(int code, int second, unsigned char* result) {
    if (result) *result = (code >= 8 && code <= 12 && second == 0) ? 0 : (code >= 6 && code <= 12 ? 1 : 0);
    return S_OK;
}

HRESULT KyrDrwDimDimensionForMarkupable::DoGetCodeTolerance(int code, double* tolerance) {
    if (tolerance) *tolerance = code < 5 ? 0.0 : KyrDibTolerances::GetTolerance(1);
    return S_OK;
}

bool KyrDrwDimDimensionForMarkupable::DoIsSpecificCode(int code) {
    return code >= 6;
}
