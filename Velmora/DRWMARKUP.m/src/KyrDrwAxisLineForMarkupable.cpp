#include "KyrDrwAxisLineForMarkupable.h"

#include "IDMCurve2D.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwAxisLine.h"
#include "KyrMathLine2D.h"

KyrImplementExtension(KyrDrwAxisLineForMarkupable, CacheExtension, KyrDrwMarkupableExt, "DrwAxisLine");

namespace {
// The foot of the point on the axis line's one line, with the distance to it; every line returned is deleted.
// E_FAIL without exactly one line.
HRESULT FootOnAxis(KyrIDrwAxisLine* axis, const KyrMathPoint2D& point, KyrMathPoint2D& foot, double& distance) {
    KyrRawCollPV lines;
    KyrRawColldouble starts, ends;
    axis->Get2DLines(lines, starts, ends);
    HRESULT answer = E_FAIL;
    if (lines.Size() == 1 && lines[1]) {
        const auto* line = static_cast<const KyrMathLine2D*>(lines[1]);
        foot = line->Project(point);
        distance = point.DistanceTo(foot);
        answer = S_OK;
    }
    for (int i = 1; i <= lines.Size(); ++i) delete static_cast<KyrMathLine2D*>(lines[i]);
    return answer;
}

// S_OK with nothing to do in the projecting modes 1 and 2, S_FALSE to project in mode 0, E_FAIL otherwise.
HRESULT ModeAnswer(KyrAssProjectingMode mode) {
    if (mode == KyrAssProjectingOnElement || mode == KyrAssProjectingLocal) return S_OK;
    return mode == KyrAssProjectingNone ? S_FALSE : E_FAIL;
}
}  // namespace

HRESULT KyrDrwAxisLineForMarkupable::GetCharacteristicPoints(int, KyrListValKyrMathPoint2D& points) {
    IDMCurve2D_var curve(GetImpl());
    if (!curve) return E_FAIL;
    KyrMathPoint2D start, end;
    const HRESULT answer = curve->GetEndPoints(start, end);
    if (FAILED(answer)) return answer;
    points.Append(start);
    points.Append(KyrMathPoint2D((start.GetX() + end.GetX()) / 2, (start.GetY() + end.GetY()) / 2));
    points.Append(end);
    return answer;
}

HRESULT KyrDrwAxisLineForMarkupable::ComputeLocalPoint(KyrMathPoint2D& local, double& distance,
                                                       const KyrMathPoint2D& viewPoint, KyrAssPositioningBehavior,
                                                       KyrAssProjectingMode mode, const unsigned char&, const int&) {
    KyrIDrwAxisLine_var axis(GetImpl());
    if (!axis) return E_FAIL;
    const HRESULT byMode = ModeAnswer(mode);
    if (byMode != S_FALSE) return byMode;
    KyrMathPoint2D foot;
    double away = 0.0;
    if (FAILED(FootOnAxis(axis.get(), viewPoint, foot, away))) return E_FAIL;
    local = foot;
    distance = away;
    return S_OK;
}

HRESULT KyrDrwAxisLineForMarkupable::ComputeViewPoint(KyrMathPoint2D& viewPoint, const KyrMathPoint2D& local, double,
                                                      KyrAssPositioningBehavior, KyrAssProjectingMode mode,
                                                      const int&) {
    KyrIDrwAxisLine_var axis(GetImpl());
    if (!axis) return E_FAIL;
    const HRESULT byMode = ModeAnswer(mode);
    if (byMode != S_FALSE) return byMode;
    KyrMathPoint2D foot;
    double away = 0.0;
    if (FAILED(FootOnAxis(axis.get(), local, foot, away))) return E_FAIL;
    viewPoint = foot;
    return S_OK;
}
