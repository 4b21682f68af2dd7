/*
 * Keeps an ordered list of breaks and answers it in two ways: GetBreak reads one entry, while
 * ListBreaks builds new line objects for the whole list. AddBand turns a band into an ordinary
 * break, taking its offsets from a running total of shifts, so bands must be added from left to
 * right and a changed band height reaches only those added later.
 */
#include "KyrDrwBreakViewStandIn.h"

#include "KyrDMGeometry2D.h"
#include "KyrDrwViewDefinitionStandIns.h"

KyrImplementClass(KyrDrwBreakViewStandIn, Implementation, KyrSpecObject, KyrNull);

KyrDrwBreakViewStandIn::KyrDrwBreakViewStandIn() : KyrSpecObject("DrwBreakView", "DrwBreakView") {}

void* KyrDrwBreakViewStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDrwBreakView) return static_cast<KyrIDrwBreakView*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

void KyrDrwBreakViewStandIn::AddBand(double x1, double x2, double shift) {
    // The total grows only after this call, so the first line carries the earlier shifts alone.
    // Shifts of 5 and then 3 give the first band offsets 0 and -5 and the second -5 and -8.
    AddBreak(KyrMathPoint2D(x1, 0.0), KyrMathPoint2D(x1, _height), KyrMathPoint2D(x2, 0.0), KyrMathPoint2D(x2, _height),
             -_shifts, -_shifts - shift);
    _shifts += shift;
}

void KyrDrwBreakViewStandIn::AddBreak(const KyrMathPoint2D& firstStart, const KyrMathPoint2D& firstEnd,
                                      const KyrMathPoint2D& secondStart, const KyrMathPoint2D& secondEnd,
                                      double firstOffset, double secondOffset) {
    _breaks.push_back({firstStart, firstEnd, secondStart, secondEnd, firstOffset, secondOffset, false});
}

void KyrDrwBreakViewStandIn::AddEmptyBreak() {
    _breaks.push_back({{}, {}, {}, {}, 0.0, 0.0, true});
}

HRESULT KyrDrwBreakViewStandIn::GetBreak(int index, KyrMathPoint2D& first, KyrMathPoint2D& second, double& firstOffset,
                                         double& secondOffset) {
    // Indexes count from 0. The range is tested before the entry is read, and an empty break is
    // refused like a bad index, with the outputs untouched.
    if (index < 0 || index >= GetBreakCount() || _breaks[index].empty) return E_INVALIDARG;
    const Break& line = _breaks[index];
    first = line.firstStart;
    second = line.secondStart;
    firstOffset = line.firstOffset;
    secondOffset = line.secondOffset;
    return S_OK;
}

HRESULT KyrDrwBreakViewStandIn::ListBreaks(const KyrMathVector2D& direction, KyrListValKyrBaseUnknown_var& breaks) {
    if (FAILED(_listingStatus)) return _listingStatus;
    KyrMathVector2D own = _direction;
    own.Normalize();
    KyrMathVector2D asked = direction;
    asked.Normalize();
    // Both vectors are normalized, so length does not matter: (2, 0) matches (1, 0), but the
    // opposite (-1, 0) does not and gets S_OK with nothing appended.
    if ((own - asked).Norm() > 1.0e-12) return S_OK;
    for (const Break& line : _breaks) {
        if (line.empty) {
            // A bare feature takes the empty break's place, so the entries appended stay in step
            // with the positions in _breaks.
            breaks.Append(KyrBaseUnknown_var(KyrAdopt(new KyrSpecObject("DrwBreak", "DrwBreak")).get()));
            continue;
        }
        KyrListValKyrBaseUnknown_var first, second;
        first.Append(KyrBaseUnknown_var(KyrAdopt(new KyrDMLine2D(line.firstStart, line.firstEnd)).get()));
        second.Append(KyrBaseUnknown_var(KyrAdopt(new KyrDMLine2D(line.secondStart, line.secondEnd)).get()));
        breaks.Append(KyrBaseUnknown_var(
            KyrAdopt(new KyrDrwBrokenLinesStandIn(first, second, line.firstOffset, line.secondOffset)).get()));
    }
    return S_OK;
}
