/*
 * Places the values of a stacked system and, when funnels are on, widens extension lines whose
 * dimensions are too short for their value. The base engine calls SpecificAlignValues once for
 * each side of the system, after the members have been sorted. That method walks the list in order
 * and sends each member to PlaceLinear or PlaceAngular. The linear path depends on this order,
 * since the funnel height and _accumulatedWidth grow from member to member.
 */
#include "KyrDrwStackedSystemEngine.h"

#include <algorithm>
#include <cmath>

#include "KyrDibTolerances.h"
#include "KyrDrwSystemEngineServices.h"
#include "KyrDrwSystemMemberPoints.h"
#include "KyrIDrwDimExtensionLineLinear.h"
#include "KyrIDrwDimFunnel.h"
#include "KyrIDrwProperties.h"
#include "KyrMathConstants.h"
#include "KyrSystemEngineMath.h"

using namespace KyrSystemEngineMath;

namespace {
// The length tolerance, read at load.
const double kTolerance = KyrDibTolerances::GetTolerance(1);
constexpr double kFirstFunnelHeight = 2.0;
constexpr double kFunnelAngle = 15.0;
constexpr double kFreeLength = 5.0;

void Refresh(KyrBaseUnknown* member) {
    if (KyrIDrwProperties_var properties(member); properties) {
        int mode = 0;
        properties->RefreshProperties(mode);
    }
}
}  // namespace

KyrDrwStackedSystemEngine::KyrDrwStackedSystemEngine(const KyrListValKyrBaseUnknown_var& members,
                                                     KyrDrwSystOffsetMode offsetMode, double offset,
                                                     KyrDrwSystValueAlignment valueAlignment, double valueOffset,
                                                     int valuePlacementMode)
    : KyrDrwSystemEngine(members, offsetMode, offset, valueAlignment, valueOffset, valuePlacementMode) {
    // The base engine branches on this number: 2 makes it split the members by side, space them by
    // the offset and call SpecificAlignValues.
    _systemType = 2;
}

KyrDrwStackedSystemEngine::~KyrDrwStackedSystemEngine() = default;

// Only records the choice; extension lines change when values are next aligned.
HRESULT KyrDrwStackedSystemEngine::AddFunnel(unsigned char flag) {
    _funnel = flag;
    return S_OK;
}

HRESULT KyrDrwStackedSystemEngine::SpecificAlignValues(const KyrListValKyrBaseUnknown_var& list, int alignment,
                                                       unsigned char) {
    if (list.Size() == 0) return E_FAIL;
    _accumulatedWidth = 0.0;
    double height = kFirstFunnelHeight;
    // The base engine calls this for both sides in turn, so the side that does not hold the added
    // dimension is left alone and still reports success.
    if (_addedDimension && !Find(list, _addedDimension.get())) return S_OK;
    KyrBaseUnknown* added = _addedDimension ? _addedDimension->GetImpl() : nullptr;
    for (int i = 1; i <= list.Size(); ++i) {
        KyrIDrwDimDimension_var member(list[i].get());
        const bool isAdded = member && member->GetImpl() == added;
        if (IsAngular()) {
            if (isAdded || !added) PlaceAngular(member, alignment);
        } else {
            // While one dimension is being added, the other linear members still pass through with
            // skip set: their widths and funnels count, but their values stay put. Heights follow
            // the list, so an offset of 7 gives 2, 9 and 16.
            PlaceLinear(member, alignment, height, added && !isAdded);
            height += _offset;
        }
    }
    return S_OK;
}

HRESULT KyrDrwStackedSystemEngine::PlaceLinear(const KyrIDrwDimDimension_var& member, int a, double height, bool skip) {
    if (!member) return E_FAIL;
    KyrMathPoint2D ends[2];
    double key = 0.0;
    ComputeMemberExtent(member.get(), ends[0], ends[1], key, _funnel ? 0 : 1);
    if (!IsFinite(ends[0]) || !IsFinite(ends[1])) return E_FAIL;
    KyrMathPoint2D p1 = ends[0], p2 = ends[1];
    double w = 0.0;
    if (a == 2 || a == 3 || _funnel) {
        w = GetValueLength(member.get());
        // Each width is at least two scaled units above the last. With an inverse scale of 1,
        // value lengths 10, 8 and 15 give 10, 12 and 15.
        _accumulatedWidth = std::max(_accumulatedWidth + 2.0 * _inverseScale, w);
        // After the swap p1 lies on the reference side, so alignments 2 and 3 mean the same end
        // for every member, whichever way it was drawn.
        if (GetReferenceExtensionLineNumber(member) == 2) std::swap(p1, p2);
    }
    if (_funnel) {
        if (KyrIDrwDimExtensionLineLinear_var extension(member->GetExtensionLine().get()); extension) {
            const double limit = kFreeLength * _inverseScale;
            const double length = ends[0].DistanceTo(ends[1]);
            // The length missing for the value plus its free space. With an inverse scale of 1, a
            // width of 12 and a length of 10, g is 5 + 12 - 10 = 7.
            const double g = std::fabs(limit + _accumulatedWidth - length);
            if (length - _accumulatedWidth < limit && a == 1 && std::isfinite(height) && std::isfinite(g)) {
                extension->SetFunnel(1);
                KyrDrwSystemMemberPoints::Moved(member.get());
                if (KyrIDrwDimFunnel_var funnel = extension->GetFunnel(); funnel) {
                    const KyrMathVector2D along = Unit(p2 - p1);
                    funnel->SetMode(0);
                    funnel->SetSide(along.GetX() > 0.0 || along.GetY() == 1.0 ? 1 : 0);
                    funnel->SetHeight(height);
                    funnel->SetAngle(kFunnelAngle);
                    funnel->SetWidth(g / _inverseScale);
                    // The far end moves out by the same g, so the value is later centred on the
                    // widened length: 10 + 7 = 17 in the example above.
                    p2 = p2 + along * g;
                    Refresh(member.get());
                }
            } else {
                const bool had = extension->HasFunnel();
                extension->SetFunnel(0);
                KyrDrwSystemMemberPoints::Moved(member.get());
                // Members that had no funnel are not refreshed, as nothing about them changed.
                if (had) Refresh(member.get());
            }
        }
    }
    if (skip) return S_OK;
    double v = _valueOffset;
    // Offsets too close to zero are raised to twice the tolerance. The negated test also catches a
    // value that is not a number, while a clearly negative offset keeps its sign.
    if (!(std::fabs(v) >= 2.0 * kTolerance)) v = 2.0 * kTolerance;
    // Half the value length is added because the value is placed by its centre, except in
    // placement mode 2. An inverse scale of 2, an offset of 3 and a length of 10 give 6 + 5 = 11.
    const double k = _inverseScale * v + (_valuePlacementMode == 2 ? 0.0 : w / 2.0);
    KyrMathPoint2D target;
    if (a == 1)
        target = Middle(p1, p2);
    else if (a == 2)
        target = p1 + Unit(p2 - p1) * k;
    else if (a == 3)
        target = p2 + Unit(p1 - p2) * k;
    else
        return S_OK;
    if (!IsFinite(target)) return S_OK;
    if (_valuePlacementMode == 2)
        KyrDrwSystemEngineServices::PlaceValue(member, target);
    else
        KyrDrwSystemEngineServices::PlaceValueCentred(member, target);
    return S_OK;
}

HRESULT KyrDrwStackedSystemEngine::PlaceAngular(const KyrIDrwDimDimension_var& member, int a) {
    if (!member) return E_FAIL;
    const KyrDrwSystemMemberPoints::Points p = KyrDrwSystemMemberPoints::Read(member.get());
    const KyrMathPoint2D &A = p.d1, &B = p.d2, &C = p.d3;
    const double r = A.DistanceTo(C);
    KyrMathPoint2D target;
    if (a == 2 || a == 3) {
        KyrMathPoint2D p1 = A, p2 = B;
        const bool reversed = GetReferenceExtensionLineNumber(member) == 2;
        if (reversed) std::swap(p1, p2);
        // The value is first put at the chosen end, and its length is measured there before the
        // final angle is worked out.
        KyrDrwSystemEngineServices::PlaceValueCentred(member, a == 2 ? p1 : p2);
        const double w = GetValueLength(member.get());
        double theta = 0.0;
        // Arc length over radius: an inverse scale of 1, an offset of 3, a length of 10 and a
        // radius of 40 give 8 / 40 = 0.2 radians. A zero radius keeps the angle at 0.
        if (r > 0.0) theta = (_inverseScale * _valueOffset + w / 2.0) / r;
        // More than a full turn, or an angle that is not a number, falls back to the end point
        // itself.
        if (!(theta <= 2.0 * KyrPI)) theta = 0.0;
        if (reversed) theta = -theta;
        target = a == 2 ? Rotate(p1, C, theta) : Rotate(p2, C, -theta);
    } else if (a == 1) {
        target = Rotate(A, C, (A - C).GetAngleTo(B - C) / 2.0);
    } else {
        return S_OK;
    }
    if (IsFinite(target)) KyrDrwSystemEngineServices::PlaceValueCentred(member, target);
    return S_OK;
}
