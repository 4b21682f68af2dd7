// The geometry of the extension lines and the gaps cut in them: storage, reading back as merged intervals,
// removal.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <new>
#include <utility>
#include <vector>

#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimExtensionLine.h"
#include "KyrDrwDimExtensionLineAccess.h"
#include "KyrDrwDimServices.h"
#include "KyrIDrwDimSystem.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"
#include "KyrMathLine2D.h"
#include "KyrMathTransformation2D.h"
#include "KyrSysLog.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimExtensionLine");

// Any value other than 1 names the right list, so the side has to be validated before it comes
// here.
const char* GapBlock(int side) {
    return side == 1 ? "LeftGapList" : "RightGapList";
}

double Tolerance(int type) {
    return KyrDibTolerances::GetTolerance(type);
}

// The number of gaps of the selected gap list. A stored count outside 0 to 8 (a damaged or foreign drawing)
// would drive loops, allocations and slots past the list, so it is read clamped.
int StoredCount(KyrIEarlySpec* lines) {
    return std::clamp(lines->GetInt(ExtensionLineGapBlock.NbGap().SlotIndex), 0, KyrDrwDimExtensionLine::kMaxGaps);
}

// The first double slot of gap k.
int GapSlot(int k) {
    // A gap is stored as x and y of its first point, then x and y of its second. At four doubles a
    // gap, gap 2 starts 8 slots after the first one.
    return ExtensionLineGapBlock.GapPointList().SlotIndex + KyrDrwDimExtensionLine::kGapDoubles * k;
}

// The two stored points of each of the first count gaps of the selected gap list.
std::vector<std::pair<KyrMathPoint2D, KyrMathPoint2D>> StoredGaps(KyrIEarlySpec* lines, int count) {
    std::vector<std::pair<KyrMathPoint2D, KyrMathPoint2D>> gaps;
    for (int k = 0; k < count; ++k) {
        const int slot = GapSlot(k);
        gaps.emplace_back(KyrMathPoint2D(lines->GetDouble(slot), lines->GetDouble(slot + 1)),
                          KyrMathPoint2D(lines->GetDouble(slot + 2), lines->GetDouble(slot + 3)));
    }
    return gaps;
}

// A null pointer fails as well, so callers need no separate null check.
bool IsFinitePoint(const double* point) {
    return point && std::isfinite(point[0]) && std::isfinite(point[1]);
}

// False when the dimension belongs to no system or the system cannot tell its type.
bool IsGapListSystem(const KyrIDrwDimDimension_var& dimension) {
    KyrIDrwDimSystem_var system = KyrDrwDimServices::DimensionInASystem(dimension);
    int type = 0;
    return system && SUCCEEDED(system->GetSystemType(type)) && type >= 2 && type <= 4;
}
}  // namespace

// Loads the cached members on which CheckSide, Project and PointAt work, so it has to run before
// them whenever the stored points may have changed. The ends come from the dimension line, the
// origins and the centre from GetPoints. Without a dimension line it returns early and the earlier
// cache stays in place.
void KyrDrwDimExtensionLine::RefreshGeometry() {
    KyrIDrwDimDimensionLine_var line(static_cast<KyrIDrwDimExtensionLine*>(this));
    if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER)) return;
    double d1[2] = {0.0, 0.0}, d2[2] = {0.0, 0.0};
    line->GetPoints(d1, d2, nullptr);
    double p1[2] = {0.0, 0.0}, p2[2] = {0.0, 0.0}, c[2] = {0.0, 0.0};
    GetPoints(p1, p2, c);
    _end1.SetCoord(d1[0], d1[1]);
    _end2.SetCoord(d2[0], d2[1]);
    _origin1.SetCoord(p1[0], p1[1]);
    _origin2.SetCoord(p2[0], p2[1]);
    _centre.SetCoord(c[0], c[1]);
    // Reset first, so that an object whose dimension has changed type does not keep the arc flag.
    _arc = 0;
    const int type = RequiredDimensionOfExtensionLines(this)->GetDimType();
    // For these three types the extension lines run as arcs round _centre; for the others they are
    // straight from origin to end.
    if (type == 5 || type == 9 || type == 23) _arc = 1;
}

// A line is degenerate when its origin lies on its end: the centre for an arc, the dimension line otherwise.
HRESULT KyrDrwDimExtensionLine::CheckSide(int side) const {
    const KyrMathPoint2D& end = _arc ? _centre : End(side);
    return Origin(side).DistanceTo(end) < Tolerance(1) ? E_FAIL : S_OK;
}

// Returns the angle from u to w, turned round when it exceeds half a turn. If u to w measures
// 3π/2, the vectors are swapped and the angle is measured again from the other side. The swap
// reaches the caller's own vectors, so their roles may have changed after the call.
double KyrDrwDimExtensionLine::Sweep(KyrMathVector2D& u, KyrMathVector2D& w) const {
    double sweep = u.GetAngleTo(w);
    if (std::fabs(sweep) > KyrPI) {
        std::swap(u, w);
        sweep = u.GetAngleTo(w);
    }
    return sweep;
}

// Places a point along one extension line as a parameter, with a distance and a code. Code 1 marks
// an arc that cannot be measured; a straight line without length instead hands back the given
// parameter with code 0. Both cases carry DBL_MAX as distance, so they lose against any line that
// can be measured.
KyrDrwDimExtensionLine::Projection KyrDrwDimExtensionLine::Project(const KyrMathPoint2D& point, int side,
                                                                   double parameter) const {
    const KyrMathPoint2D &origin = Origin(side), &end = End(side);
    if (!_arc) {
        const KyrMathVector2D direction = end - origin;
        if (direction.Norm() <= Tolerance(1)) return {parameter, DBL_MAX, 0};
        const KyrMathLine2D line(origin, direction);
        return {line.GetParam(point), line.DistanceTo(point), 0};
    }
    if (end.DistanceTo(_centre) < Tolerance(1)) return {0.0, DBL_MAX, 1};
    KyrMathVector2D u = origin - _centre, w = end - _centre;
    const double sweep = Sweep(u, w);
    // Measured after Sweep, so that it starts from the same u as the sweep it is divided by.
    const double angle = u.GetAngleTo(point - _centre);
    // Keeps the division below away from a sweep near zero, where the parameter would blow up.
    if (std::fabs(sweep) < Tolerance(4)) return {0.0, DBL_MAX, 1};
    const KyrMathPoint2D a = _centre + u, b = _centre + w;
    const KyrMathPoint2D rotated = KyrMathTransformation2D::Rotation(angle, _centre) * a;
    return {angle / sweep, std::min(b.DistanceTo(rotated), a.DistanceTo(rotated)), 0};
}

// Turns a parameter back into a point: on a straight line from (0,0) to (8,0), 0.25 gives (2,0).
// When the line has no usable direction the point is left untouched, so callers fill it with the
// origin beforehand.
void KyrDrwDimExtensionLine::PointAt(double parameter, int side, KyrMathPoint2D& point) const {
    const KyrMathPoint2D &origin = Origin(side), &end = End(side);
    if (!_arc) {
        const KyrMathVector2D direction = end - origin;
        if (direction.Norm() >= Tolerance(1)) point = origin + direction * parameter;
        return;
    }
    KyrMathVector2D u = origin - _centre, w = end - _centre;
    // An end lying on the centre gives no direction, so the end of the other extension line stands
    // in for it.
    if (w.Norm() < Tolerance(1)) w = End(side == 1 ? 2 : 1) - _centre;
    if (u.Norm() < Tolerance(1) || w.Norm() < Tolerance(1)) return;
    const double sweep = Sweep(u, w);
    point = KyrMathTransformation2D::Rotation(parameter * sweep, _centre) * origin;
}

int KyrDrwDimExtensionLine::NearerLine(const KyrMathPoint2D& point, bool tieToFirst) const {
    const double first = Project(point, 1).distance, second = Project(point, 2).distance;
    return (tieToFirst ? second >= first : second > first) ? 1 : 2;
}

HRESULT KyrDrwDimExtensionLine::AddGap(double* first, double* second, int side) {
    // Points that are no places on the view would be stored as gaps no reading can place.
    if (!IsFinitePoint(first) || !IsFinitePoint(second)) return E_FAIL;
    // The choice of the nearer line and the test for degenerate lines both read the cached
    // geometry, so it is reloaded before either.
    RefreshGeometry();
    // The counterpart of the check in SetFunnel, which refuses while gaps are stored; together
    // they keep funnel and gaps apart.
    if (HasFunnel()) return E_FAIL;
    KyrIEarlySpec_var lines = ExtensionLinesEarly(this);
    if (!KyrCheckPointer(lines.get(), KYR_CHECK_NULL_HANDLER)) return E_FAIL;
    KyrIDrwDimDimension_var dimension = DimensionOfExtensionLines(this);
    if (!dimension) return E_FAIL;

    // Side 0 stands for both lines, 1 and 2 for one line, and 3 for the line nearer to the first
    // point; the second point has no say in that choice.
    std::vector<int> targets;
    const KyrMathPoint2D a(first[0], first[1]), b(second[0], second[1]);
    if (IsGapListSystem(dimension)) {
        // Stacked, cumulated and symmetric systems draw gaps on the second line only.
        if (side == 1) return E_FAIL;
        targets = {2};
    } else if (side == 0) {
        targets = {1, 2};
    } else if (side == 1 || side == 2) {
        targets = {side};
    } else if (side == 3) {
        targets = {NearerLine(a, true)};
    } else {
        // No line answers to that side: the gap is refused rather than dropped in silence.
        return E_INVALIDARG;
    }
    // A gap that none of its lines can take (each of zero length) is refused.
    bool taken = false;
    // All targets are tried even after one fails, so for side 0 a degenerate left line does not
    // keep the gap off the right one, and one stored gap is enough for S_OK.
    for (int target : targets)
        if (AddGapToLine(lines.get(), a, b, target) == S_OK) taken = true;
    return taken ? S_OK : E_FAIL;
}

// S_OK when the gap was stored or dropped from a full list, S_FALSE when the line is degenerate.
HRESULT KyrDrwDimExtensionLine::AddGapToLine(KyrIEarlySpec* lines, const KyrMathPoint2D& first,
                                             const KyrMathPoint2D& second, int side) {
    if (FAILED(CheckSide(side))) return S_FALSE;
    const char* block = GapBlock(side);
    int count = 0;
    if (!lines->HasBlock(block)) {
        // A new list is not asked for its count, because nothing has been stored in it yet; the
        // count stays 0 and the first gap goes to slot 0 of the list.
        if (FAILED(lines->CreateBlock("BasicEasy", block, 1024, 1, 0))) return E_FAIL;
        lines->SelectBlock(block);
    } else {
        lines->SelectBlock(block);
        count = StoredCount(lines);
    }
    if (count >= kMaxGaps) return S_OK;
    const int slot = GapSlot(count);
    lines->SetDouble(second.GetY(), slot + 3);
    lines->SetDouble(second.GetX(), slot + 2);
    lines->SetDouble(first.GetY(), slot + 1);
    lines->SetDouble(first.GetX(), slot);
    // The count is raised last, once the four doubles it makes visible are in place.
    lines->SetInt(count + 1, ExtensionLineGapBlock.NbGap().SlotIndex);
    return S_OK;
}

// Reads one list and gives its gaps as merged intervals, kGapDoubles doubles each, in an array
// from new[] that the caller must release. The list's block must exist. S_FALSE reports a line on
// which gaps cannot be placed; count is then 0 and points null.
HRESULT KyrDrwDimExtensionLine::ReadSideGaps(KyrIEarlySpec* lines, int side, int& count, double*& points) {
    count = 0;
    points = nullptr;
    lines->SelectBlock(GapBlock(side));
    const int stored = StoredCount(lines);
    if (stored <= 0) return S_OK;
    // Copied out before RefreshGeometry, because that call selects "DimMath" through GetPoints and
    // gap slots read afterwards would come from the wrong block.
    const auto gaps = StoredGaps(lines, stored);
    RefreshGeometry();
    if (FAILED(CheckSide(side))) return S_FALSE;

    HRESULT status = S_OK;
    std::vector<std::pair<double, double>> intervals;
    for (const auto& gap : gaps) {
        const Projection a = Project(gap.first, side), b = Project(gap.second, side);
        if (a.code == 1 || b.code == 1) status = S_FALSE;
        // The two points may have been stored in either order along the line. Intervals no longer
        // than the tolerance are dropped, which includes unmeasurable arcs, where both parameters
        // are 0.
        const double low = std::min(a.parameter, b.parameter), high = std::max(a.parameter, b.parameter);
        if (high - low > Tolerance(1)) intervals.emplace_back(low, high);
    }
    // Overlapping intervals merge; intervals that only touch stay apart.
    std::sort(intervals.begin(), intervals.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::pair<double, double>> merged;
    for (const auto& interval : intervals) {
        // Sorting by start makes a comparison with the last merged interval sufficient. [0.1,
        // 0.4], [0.3, 0.6] and [0.6, 0.8] become [0.1, 0.6] and [0.6, 0.8], as 0.6 > 0.6 is false.
        // The maximum matters for contained intervals: [0.2, 0.3] must not shorten [0.1, 0.9].
        if (!merged.empty() && merged.back().second > interval.first)
            merged.back().second = std::max(merged.back().second, interval.second);
        else
            merged.push_back(interval);
    }
    if (merged.empty()) return status;
    points = new (std::nothrow) double[kGapDoubles * merged.size()];
    if (!points) return E_FAIL;
    // Set after the allocation, so a failed one leaves count 0 with a null pointer.
    count = static_cast<int>(merged.size());
    for (int k = 0; k < count; ++k) {
        KyrMathPoint2D start = Origin(side), end = Origin(side);
        PointAt(merged[k].first, side, start);
        PointAt(merged[k].second, side, end);
        start.GetCoord(points[kGapDoubles * k], points[kGapDoubles * k + 1]);
        end.GetCoord(points[kGapDoubles * k + 2], points[kGapDoubles * k + 3]);
    }
    return status;
}

// The caller owns both arrays and releases them with delete[]. That holds on failure too, since
// the left one may already be filled when the right side fails. A missing list simply leaves its
// side at zero.
HRESULT KyrDrwDimExtensionLine::GetGaps(int* leftCount, double** left, int* rightCount, double** right) {
    if (!leftCount || !left || !rightCount || !right) return E_INVALIDARG;
    *leftCount = *rightCount = 0;
    *left = *right = nullptr;
    KyrIEarlySpec_var lines = RequiredExtensionLinesEarly(this);
    HRESULT leftStatus = S_OK, rightStatus = S_OK;
    if (lines->HasBlock("LeftGapList")) leftStatus = ReadSideGaps(lines.get(), 1, *leftCount, *left);
    if (lines->HasBlock("RightGapList")) rightStatus = ReadSideGaps(lines.get(), 2, *rightCount, *right);
    if (FAILED(leftStatus) || FAILED(rightStatus)) return E_FAIL;
    // An S_FALSE from either side comes through, even when the other side was read in full.
    return leftStatus != S_OK ? leftStatus : rightStatus;
}

HRESULT KyrDrwDimExtensionLine::GetGaps(int& leftCount, KyrRawColldouble& left, int& rightCount,
                                        KyrRawColldouble& right) {
    // Both collections must arrive empty, so that the appended doubles match the returned counts;
    // two gaps on a side append 2 * kGapDoubles values.
    if (left.Size() || right.Size()) return E_INVALIDARG;
    double *leftPoints = nullptr, *rightPoints = nullptr;
    const HRESULT status = GetGaps(&leftCount, &leftPoints, &rightCount, &rightPoints);
    if (SUCCEEDED(status)) {
        for (int k = 0; k < kGapDoubles * leftCount; ++k) left.Append(leftPoints[k]);
        for (int k = 0; k < kGapDoubles * rightCount; ++k) right.Append(rightPoints[k]);
    }
    // Done whatever the status is, because a failed call may still have handed over an array;
    // deleting a null pointer does nothing.
    delete[] leftPoints;
    delete[] rightPoints;
    return status;
}

// Counts the gaps as stored, before any merging, so the number can exceed what GetGaps answers:
// two overlapping gaps count as 2 here and come back as one interval there.
HRESULT KyrDrwDimExtensionLine::GetNbGaps(int* left, int* right) {
    if (!left || !right) return E_INVALIDARG;
    *left = *right = 0;
    KyrIEarlySpec_var lines = ExtensionLinesEarly(this);
    if (!KyrCheckPointer(lines.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    for (int side : {1, 2}) {
        if (!lines->HasBlock(GapBlock(side))) continue;
        lines->SelectBlock(GapBlock(side));
        (side == 1 ? *left : *right) = StoredCount(lines.get());
    }
    return S_OK;
}

// The status can be ignored because GetNbGaps zeroes both counts before it can fail on the
// handler, so no handler means no gaps.
bool KyrDrwDimExtensionLine::HasGaps() {
    int left = 0, right = 0;
    GetNbGaps(&left, &right);
    return left != 0 || right != 0;
}

// Finds the stored gap closest to the point on one line, working on the geometry cached by the
// caller. A degenerate line answers DBL_MAX, so in RemoveNearestGap the other line is preferred.
KyrDrwDimExtensionLine::Nearest KyrDrwDimExtensionLine::NearestGap(const KyrMathPoint2D& point, int side, int count) {
    if (side != 1 && side != 2) return {0.0, 0, E_FAIL};
    if (FAILED(CheckSide(side))) return {DBL_MAX, count, S_FALSE};
    KyrIEarlySpec_var lines = ExtensionLinesEarly(this);
    if (!KyrCheckPointer(lines.get(), KYR_CHECK_NULL_HANDLER)) return {0.0, 0, E_UNEXPECTED};
    // Starting from Tolerance(0) makes it the pick radius: a gap has to be strictly closer to be
    // chosen, and otherwise the status stays S_FALSE.
    Nearest nearest{Tolerance(0), 0, S_FALSE};
    if (!lines->HasBlock(GapBlock(side))) return nearest;
    lines->SelectBlock(GapBlock(side));
    const auto gaps = StoredGaps(lines.get(), std::clamp(count, 0, kMaxGaps));
    for (int k = 0; k < static_cast<int>(gaps.size()); ++k) {
        const Projection q = Project(point, side);
        const double a = Project(gaps[k].first, side).parameter, b = Project(gaps[k].second, side).parameter;
        const double low = std::min(a, b), high = std::max(a, b);
        double distance = q.distance;
        // Within the gap the distance to the line counts, beside it the distance to the nearer gap
        // end. For a gap from 0.2 to 0.5 on the line (0,0) to (10,0), a point (7,0) at parameter
        // 0.7 is measured against (5,0), giving 2.
        if (!(q.parameter >= low && q.parameter < high)) {
            KyrMathPoint2D end = Origin(side);
            PointAt(q.parameter < low ? low : high, side, end);
            distance = point.DistanceTo(end);
        }
        // The strict comparison keeps the earlier stored gap when two are equally far.
        if (distance < nearest.distance) nearest = {distance, k, S_OK};
    }
    return nearest;
}

// Relies on RemoveGaps having refreshed the geometry. With no gap stored there is nothing to do,
// and that counts as success.
HRESULT KyrDrwDimExtensionLine::RemoveNearestGap(const KyrMathPoint2D& point) {
    int left = 0, right = 0;
    GetNbGaps(&left, &right);
    if (left == 0 && right == 0) return S_OK;
    const Nearest first = NearestGap(point, 1, left), second = NearestGap(point, 2, right);
    if (FAILED(first.status) && FAILED(second.status)) return E_FAIL;
    const int side = first.distance < second.distance ? 1 : 2;
    const Nearest& nearest = side == 1 ? first : second;
    const int count = side == 1 ? left : right;
    KyrIEarlySpec_var lines = RequiredExtensionLinesEarly(this);
    if (!lines->HasBlock(GapBlock(side))) return E_FAIL;
    if (!(nearest.distance < Tolerance(0) && count >= 1 && nearest.index >= 0)) return E_FAIL;
    // Selected again because NearestGap went through both lines and may have left the other list
    // selected.
    lines->SelectBlock(GapBlock(side));
    // Closes the hole by moving the later gaps down one place, in ascending order so that each is
    // read before it is overwritten. Removing index 1 of 4 moves gap 2 to 1 and 3 to 2; the old
    // last gap stays in its slots but lies beyond the new count of 3.
    for (int k = nearest.index; k + 1 < count; ++k)
        for (int d = 0; d < kGapDoubles; ++d) lines->SetDouble(lines->GetDouble(GapSlot(k + 1) + d), GapSlot(k) + d);
    lines->SetInt(count - 1, ExtensionLineGapBlock.NbGap().SlotIndex);
    return S_OK;
}

// S_OK when the list held gaps, S_FALSE when it held none or does not exist; the points stay stored.
HRESULT KyrDrwDimExtensionLine::ClearGaps(KyrIEarlySpec* lines, int side) {
    if (!lines->HasBlock(GapBlock(side))) return S_FALSE;
    lines->SelectBlock(GapBlock(side));
    const bool held = StoredCount(lines) > 0;
    // The count alone decides which points are read, so setting it to 0 hides them all; the next
    // gap added overwrites the list from its first place.
    lines->SetInt(0, ExtensionLineGapBlock.NbGap().SlotIndex);
    return held ? S_OK : S_FALSE;
}

// Modes 1 and 2 clear that line, 3 clears the whole line nearer to the point, 4 removes just the
// nearest gap, and any other mode clears both lines. The point is read in modes 3 and 4 and may be
// null otherwise.
HRESULT KyrDrwDimExtensionLine::RemoveGaps(int mode, double* point) {
    RefreshGeometry();
    KyrIEarlySpec_var lines = RequiredExtensionLinesEarly(this);
    if (mode == 3 || mode == 4) {
        if (!IsFinitePoint(point)) return E_FAIL;
        const KyrMathPoint2D at(point[0], point[1]);
        if (mode == 4) return RemoveNearestGap(at);
        // The mode becomes the side found, 1 or 2, and so runs into the single-line branch below.
        mode = NearerLine(at, false);
    }
    if (mode == 1 || mode == 2) return ClearGaps(lines.get(), mode);
    // Here the results are dropped: clearing both lines answers S_OK even if neither held a gap,
    // whereas a single line reports S_FALSE in that case.
    ClearGaps(lines.get(), 1);
    ClearGaps(lines.get(), 2);
    return S_OK;
}
