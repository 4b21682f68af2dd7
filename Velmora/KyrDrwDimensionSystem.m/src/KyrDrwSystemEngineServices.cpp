/*
 * Provides the system engine with checkers, sorting by key, placement of values and copies of
 * connectors. Both creators of checkers read the system's type and leave the choice of class to
 * MakeChecker. PlaceValueCentred takes the member's geometry from KyrDrwSystemEngine and goes on
 * to PlaceValue when the value has to leave the line it follows. Each MoveValue is followed by a
 * call to KyrDrwSystemMemberPoints::Moved before the member is used again, because the move can
 * change what was read of it earlier.
 */
#include "KyrDrwSystemMemberPoints.h"
#include "KyrDrwSystemEngineServices.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "KyrDibTolerances.h"
#include "KyrDrwChainedSystemChecker.h"
#include "KyrDrwDimSystemChecker.h"
#include "KyrDrwSystemEngine.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrMathLine2D.h"
#include "KyrDrwConnectorFactory.h"
#include "KyrDrwDimSystemLists.h"
#include "KyrIConnector.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwProperties.h"
#include "KyrSmartPtr.h"
#include "KyrSysLog.h"

namespace {
// The checker of a system type: basic, stacked, chained (chained and cumulated systems); symmetric systems have
// none.
KyrDrwDimSystemChecker* MakeChecker(int type, KyrIDrwDimSystem* system, KyrIDrwDimDimension* dimension,
                                    KyrBaseUnknown* element, const KyrMathPoint2D* point, int kind) {
    switch (type) {
        case 0:
            return new KyrDrwDimSystemChecker(system, dimension, element, point, kind);
        case 1:
        case 3:
            return new KyrDrwChainedSystemChecker(system, dimension, element, point, kind);
        case 2:
            return new KyrDrwStackedSystemChecker(system, dimension, element, point, kind);
        default:
            return nullptr;
    }
}
}  // namespace

// The caller owns the checker. Null comes back for a missing argument, an unreadable system type
// and a type that has no checker, so the result must be tested before use.
KyrDrwDimSystemChecker* KyrDrwSystemEngineServices::CreateElementChecker(const KyrIDrwDimSystem_var& system,
                                                                         KyrBaseUnknown* element,
                                                                         const KyrMathPoint2D* point) {
    if (!system || !element || !point) return nullptr;
    int type = 0;
    if (FAILED(system->GetSystemType(type))) return nullptr;
    return MakeChecker(type, system.get(), nullptr, element, point, 2);
}

KyrDrwDimSystemChecker* KyrDrwSystemEngineServices::CreateDimensionChecker(const KyrIDrwDimSystem_var& system,
                                                                           const KyrIDrwDimDimension_var& dimension) {
    if (!system || !dimension) return nullptr;
    int type = 0;
    if (FAILED(system->GetSystemType(type))) return nullptr;
    KyrISpecObject_var feature(dimension.get());
    KyrISpecObject_var father = feature ? KyrAdopt(feature->GetFather()) : nullptr;
    // A dimension whose father is this very system is checked as kind 0, one from elsewhere as
    // kind 1; elements are checked as kind 2.
    const int kind = KyrOmxAreCOMEqual(father.get(), system.get()) ? 0 : 1;
    return MakeChecker(type, system.get(), dimension.get(), nullptr, nullptr, kind);
}

namespace {
// The position starts at (0,0), which is also the answer if the member writes nothing into the
// array.
KyrMathPoint2D ValuePosition(KyrIDrwDimDimension* member) {
    double v[2] = {0.0, 0.0};
    member->GetValuePosition(v, 0);
    return KyrMathPoint2D(v[0], v[1]);
}

void ResetFlag(KyrIDrwDimDimension* member) {
    if (KyrIDrwProperties_var properties(member); properties) {
        int reset = 0;
        properties->RefreshProperties(reset);
    }
}
}  // namespace

// List and keys are rearranged together and must have the same size; otherwise both stay
// untouched. Keys 3, 1, 2 for entries A, B, C give the order 1, 2, 0, hence B, C, A with keys 1,
// 2, 3.
void KyrDrwSystemEngineServices::SortByKey(KyrListValKyrBaseUnknown_var& list, std::vector<double>& keys) {
    const size_t n = keys.size();
    if (n < 2 || static_cast<size_t>(list.Size()) != n) return;
    // A stable sort gives the order of the exchange sort (a pair swaps only when the first key is strictly
    // greater), in n log n.
    const auto before = [](double a, double b) {
        // Numbers come before NaN, and two NaN count as equal. A bare a < b would not be a strict
        // weak ordering with NaN among the keys, and the standard sort requires one.
        const bool aNumber = !std::isnan(a), bNumber = !std::isnan(b);
        if (aNumber != bNumber) return aNumber;
        return aNumber && a < b;
    };
    // A list already in order (a settled system, laid out again) stays as it is: no entry moves.
    if (std::is_sorted(keys.begin(), keys.end(), before)) return;
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return before(keys[a], keys[b]); });
    // The entries are moved into their places, not copied.
    std::vector<KyrBaseUnknown_var> entries;
    std::vector<double> sorted;
    entries.reserve(n);
    sorted.reserve(n);
    for (size_t i : order) {
        // The list counts from 1, the keys from 0. Since order holds each index once, no entry is
        // taken twice, and the whole list is emptied before the loop below fills it again.
        entries.push_back(std::move(list[static_cast<int>(i) + 1]));
        sorted.push_back(keys[i]);
    }
    for (size_t k = 0; k < n; ++k) list[static_cast<int>(k) + 1] = std::move(entries[k]);
    keys = std::move(sorted);
}

// The outcome of MoveValue is not passed on: S_OK says only that the member was there and was
// handled.
HRESULT KyrDrwSystemEngineServices::PlaceValue(const KyrIDrwDimDimension_var& member, const KyrMathPoint2D& point) {
    if (!member) return E_FAIL;
    const HRESULT moved = member->MoveValue(point, 1, 0);
    KyrDrwSystemMemberPoints::Moved(member.get());
    KyrIDrwDimDimensionMdl_var model(member.get());
    if (!model) KyrFatalError("NULL_var!=DimMdl", __FILE__, __LINE__);
    if (moved == S_FALSE && model->GetDimStyleVersion() >= 51600) {
        KyrIDrwDimValue_var value = member->GetValue();
        if (!value) KyrFatalError("0", __FILE__, __LINE__);
        // The pair is read first so that the second component can be written back unchanged while
        // the first is replaced.
        double x = 0.0, y = 0.0;
        value->GetDecVal(x, y);
        value->SetDecVal(0.002, y);
    }
    ResetFlag(member.get());
    return S_OK;
}

HRESULT KyrDrwSystemEngineServices::PlaceValueCentred(const KyrIDrwDimDimension_var& member,
                                                      const KyrMathPoint2D& point) {
    // Coordinates that are not finite are refused at the door: a NaN would make the distance
    // comparisons below false and so choose a branch by accident.
    if (!member || !std::isfinite(point.GetX()) || !std::isfinite(point.GetY())) return E_INVALIDARG;
    KyrMathPoint2D d1, d2, middle, centre;
    KyrMathVector2D o2, o3, o5, o6, normal;
    // The result needs no test: this call fails only for a null member, which is excluded above.
    KyrDrwSystemEngine::ComputeMemberGeometry(member.get(), d1, o2, o3, d2, o5, o6, middle, normal, &centre);
    const double t = KyrDibTolerances::GetTolerance(1);
    const bool angular = member->GetDimType() == 4;
    KyrMathPoint2D target = point;
    if (angular && normal.Norm() > 0.0) {
        if (KyrMathLine2D(middle, normal).DistanceTo(target) < t) {
            // On the bisector: a value already on the same ray stays, another goes to the middle of the arc.
            const KyrMathPoint2D V = ValuePosition(member.get());
            const KyrMathVector2D ray = V - centre;
            if (ray.Norm() > 0.0 && KyrMathLine2D(V, ray).DistanceTo(target) < t) return S_OK;
            member->MoveValue(middle, 1, 0);
            KyrDrwSystemMemberPoints::Moved(member.get());
            ResetFlag(member.get());
            return S_OK;
        }
        // The value goes to the target first, so that the box and the position read below are
        // those at the new place, where the remaining offset is then corrected.
        member->MoveValue(target, 1, 0);
        KyrDrwSystemMemberPoints::Moved(member.get());
    }
    // The value's position point is offset from its text box's centre: the target moves by that offset.
    if (KyrIDrwAnnotationComponent_var component(member.get()); component) {
        KyrMathPoint2D corners[4];
        component->GetBox(corners[0], corners[1], corners[2], corners[3]);
        KyrMathPoint2D a, b;
        KyrDrwSystemEngine::FarthestPair({corners[0], corners[1], corners[2], corners[3]}, a, b);
        const KyrMathPoint2D boxCentre((a.GetX() + b.GetX()) / 2.0, (a.GetY() + b.GetY()) / 2.0);
        // With the position at (10,5), the box centre at (10,7) and a target of (20,5), the
        // position is sent to (20,3), which brings the box centre to (20,5).
        target = target + (ValuePosition(member.get()) - boxCentre);
    }
    const KyrMathPoint2D V = ValuePosition(member.get());
    // An angular value follows the ray from the centre, a straight one the normal of its line.
    // With normal (0,1) and V at (10,5), a target at (10,9) lies on that line and causes no move,
    // while one at (12,5) is 2 away.
    const KyrMathVector2D direction = angular ? V - centre : normal;
    // A target off the line the value moves along by itself: the value is placed freely there.
    if (direction.Norm() > 0.0 ? KyrMathLine2D(V, direction).DistanceTo(target) >= t : V.DistanceTo(target) >= t) {
        int autoMode = 0;
        // The mode is written only when it differs from 2 or cannot be read, and before
        // PlaceValue, so that the move already happens under it.
        if (FAILED(member->GetAutoMode(autoMode)) || autoMode != 2) member->SetAutoMode(2);
        PlaceValue(member, target);
    }
    return S_OK;
}

// S_FALSE with a null copy means the element is no drawing connector and nothing was attempted.
// SUCCEEDED accepts that answer too, so callers have to compare with S_FALSE before using the
// copy.
HRESULT KyrDrwCopyConnector(KyrBaseUnknown* element, KyrBaseUnknown* view, KyrBaseUnknown_var& copy) {
    copy = nullptr;
    if (!KyrIDrwConnector_var(element)) return S_FALSE;
    KyrIConnector_var pointing(element);
    if (!pointing || FAILED(KyrDrwConnectorFactory::DuplicateDrwConnector(pointing.get(), copy, view)) || !copy) {
        // A failed duplication may have left something in the output; clearing it keeps the rule
        // that the copy is set only with S_OK.
        copy = nullptr;
        return E_FAIL;
    }
    return S_OK;
}
