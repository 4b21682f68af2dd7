/*
 * Lines up the dimensions of a system along a common reference line and then aligns their values.
 * LineUp and _AlignValues both start with InitData, which sorts the members, derives the reference
 * line and first offset, and splits the members into _members and _second, one list for each side.
 * The _initialised flag tells whether that work still holds; calls that change the members or the
 * alignment data clear it. Derived engines steer the shared code through _systemType and may
 * override AddFunnel and SpecificAlignValues. List positions count from 1.
 */
#include "KyrDrwSystemEngine.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "KyrDibTolerances.h"
#include "KyrDrwChainedSystemEngine.h"
#include "KyrDrwCumulatedSystemEngine.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwStackedSystemEngine.h"
#include "KyrDrwSymmetricSystemEngine.h"
#include "KyrDrwSystemEngineServices.h"
#include "KyrDrwSystemMemberPoints.h"
#include "KyrError.h"
#include "KyrIDrwProperties.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"
#include "KyrSystemEngineMath.h"

KyrCheckSource("Velmora\\KyrDrwDimensionSystem.m\\src\\KyrDrwSystemEngine");

using namespace KyrSystemEngineMath;

// The dimension type is taken from the first entry alone. If the list is empty or that entry is no
// dimension, the type is not set here, and InitData reads it again while it holds 20.
KyrDrwSystemEngine::KyrDrwSystemEngine(const KyrListValKyrBaseUnknown_var& members, KyrDrwSystOffsetMode offsetMode,
                                       double offset, KyrDrwSystValueAlignment valueAlignment, double valueOffset,
                                       int valuePlacementMode)
    : _offsetMode(offsetMode),
      _offset(offset),
      _valueAlignment(valueAlignment),
      _valueOffset(valueOffset),
      _valuePlacementMode(valuePlacementMode) {
    if (members.Size() > 0)
        if (KyrIDrwDimDimension_var first(members[1].get()); first) _dimensionType = first->GetDimType();
    _members.Append(members);
}

// Maps types 1 to 4 to the chained, stacked, cumulated and symmetric engines. Any other type gives
// null, so the result has to be checked before use. The engine is created with new and handed over
// as a raw pointer.
KyrDrwSystemEngine* KyrDrwSystemEngine::Create(const KyrListValKyrBaseUnknown_var& members, KyrDrwDimSystemType type,
                                               KyrDrwSystOffsetMode offsetMode, double offset,
                                               KyrDrwSystValueAlignment valueAlignment, double valueOffset,
                                               int valuePlacementMode) {
    switch (type) {
        case 1:
            return new KyrDrwChainedSystemEngine(members, offsetMode, offset, valueAlignment, valueOffset,
                                                 valuePlacementMode);
        case 2:
            return new KyrDrwStackedSystemEngine(members, offsetMode, offset, valueAlignment, valueOffset,
                                                 valuePlacementMode);
        case 3:
            return new KyrDrwCumulatedSystemEngine(members, offsetMode, offset, valueAlignment, valueOffset,
                                                   valuePlacementMode);
        case 4:
            return new KyrDrwSymmetricSystemEngine(members, offsetMode, offset, valueAlignment, valueOffset,
                                                   valuePlacementMode);
        default:
            return nullptr;
    }
}

KyrDrwSystemEngine::~KyrDrwSystemEngine() {
    _members.RemoveAll();
    _second.RemoveAll();
    _addedDimension = nullptr;
}

// The default for engines without funnels; the stacked engine overrides it.
HRESULT KyrDrwSystemEngine::AddFunnel(unsigned char) {
    return E_FAIL;
}

HRESULT KyrDrwSystemEngine::SpecificAlignValues(const KyrListValKyrBaseUnknown_var&, int, unsigned char) {
    return E_FAIL;
}

// Compares the implementation objects, because the same dimension may be held through different
// interface pointers. The result is a position from 1, and 0 means null or not found, so it can be
// tested directly as a condition.
int KyrDrwSystemEngine::Find(const KyrListValKyrBaseUnknown_var& list, KyrBaseUnknown* dimension) {
    if (!dimension) return 0;
    KyrBaseUnknown* wanted = dimension->GetImpl();
    for (int i = 1; i <= list.Size(); ++i)
        if (list[i] && list[i]->GetImpl() == wanted) return i;
    return 0;
}

HRESULT KyrDrwSystemEngine::InitData() {
    if (_members.Size() == 0) return E_FAIL;
    KyrIDrwDimDimension_var first(_members[1].get());
    if (!first) return E_FAIL;
    const double scale = GetViewScale(first.get());
    // Turns drawing distances into view distances: at a view scale of 0.5 the factor is 2, and an
    // offset of 10 becomes 20.
    _inverseScale = 1.0 / scale;
    // A view scale of 0 or one that is not a number would spread through every offset.
    if (!std::isfinite(_inverseScale) || _inverseScale == 0.0) return E_FAIL;
    if (_dimensionType == 20) _dimensionType = first->GetDimType();
    // The scale above is worked out on every call, but the steps below run only when the data is
    // stale. A value alignment straight after a line-up therefore reuses its order and its two
    // sides.
    if (_initialised) return S_OK;

    // An earlier split may have moved members to _second. They are joined again first, so that
    // sorting and splitting see the whole system.
    _members.Append(_second);
    _second.RemoveAll();
    // Nulls go in one pass; the entries are moved, not copied.
    int kept = 0;
    for (int i = 1; i <= _members.Size(); ++i)
        if (_members[i]) {
            ++kept;
            // For A, null, B the third entry moves to slot 2 and the loop below cuts off slot 3.
            // The test avoids moving an entry onto itself.
            if (kept != i) _members[kept] = std::move(_members[i]);
        }
    while (_members.Size() > kept) _members.RemovePosition(_members.Size());

    // The order matters: the reference line is built from the first sorted member, the first
    // offset is measured on that line, and the split needs the line's direction.
    if (FAILED(SortDimensions()) || FAILED(ComputeReferenceLine()) || FAILED(ComputeFirstOffset()) ||
        FAILED(SortDimensions2()))
        return E_FAIL;
    if (!IsFinite(_referenceLine.GetOrigin()) || !IsFinite(_referenceLine.GetDirection()) ||
        !std::isfinite(_firstOffset))
        return E_FAIL;
    // Set last, so a run that failed on the way is repeated in full by the next call.
    _initialised = 1;
    return S_OK;
}

HRESULT KyrDrwSystemEngine::SortDimensions() {
    if (_members.Size() == 0) return E_FAIL;
    // Type 1 keeps the order in which its members were given.
    if (_systemType == 1) return S_OK;
    std::vector<double> keys;
    keys.reserve(_members.Size());
    for (int i = 1; i <= _members.Size(); ++i) {
        KyrIDrwDimDimension_var member(_members[i].get());
        KyrMathPoint2D a, b;
        double key = 0.0;
        // One member without a usable extent fails the whole sort, since its place in the order
        // would be unknown.
        if (FAILED(ComputeMemberExtent(member.get(), a, b, key, 0))) return E_FAIL;
        keys.push_back(key);
    }
    KyrDrwSystemEngineServices::SortByKey(_members, keys);
    return S_OK;
}

namespace {
// The points of a member, the first and second taken in swapped order for an angular member of a swapping sector.
KyrDrwSystemMemberPoints::Points OrderedPoints(KyrIDrwDimDimension* member, bool swapFirst) {
    KyrDrwSystemMemberPoints::Points p = KyrDrwSystemMemberPoints::Read(member);
    if (swapFirst && KyrDrwSystemMemberPoints::SwappedSector(member)) {
        std::swap(p.d1, p.d2);
        std::swap(p.e1, p.e2);
    }
    return p;
}
}  // namespace

// Builds the reference line from the first member, starting with its first extension line. For
// types 2 and 3 the second and third members may then move it to the second extension line, and at
// the end every member must have an extension line close to it. The other types accept the first
// choice as it is.
HRESULT KyrDrwSystemEngine::ComputeReferenceLine() {
    if (_members.Size() == 0) return E_FAIL;
    KyrIDrwDimDimension_var m1(_members[1].get());
    if (!m1) return E_FAIL;
    const KyrDrwSystemMemberPoints::Points p = OrderedPoints(m1.get(), true);
    if (!p.line || !p.extension) return E_FAIL;
    const double t = KyrDibTolerances::GetTolerance(1);
    _referencePoint = p.d1;
    KyrMathVector2D direction;
    if (IsAngular())
        direction = p.d1 - p.d3;
    else if (_referencePoint.DistanceTo(p.e1) > t)
        direction = _referencePoint - p.e1;
    else if (p.d2.DistanceTo(p.e2) > t)
        direction = p.d2 - p.e2;
    else
        direction = KyrMathVector2D(p.d1.GetY() - p.d2.GetY(), p.d2.GetX() - p.d1.GetX());
    _referenceLine = KyrMathLine2D(p.e1, direction);

    if ((_systemType != 2 && _systemType != 3) || _members.Size() < 2) return S_OK;
    // The second test starts from whatever line the first one left, so the third member can still
    // change the choice.
    for (int i = 2; i <= 3 && i <= _members.Size(); ++i) {
        KyrIDrwDimDimension_var other(_members[i].get());
        if (FAILED(TestReferenceAgainst(m1.get(), other.get()))) return E_FAIL;
    }
    for (int i = 1; i <= _members.Size(); ++i)
        if (GetReferenceExtensionLineNumber(KyrIDrwDimDimension_var(_members[i].get())) == -1) return E_FAIL;
    return S_OK;
}

// Decides which extension line of the first member the other member shares. The current line is
// kept if the other's dimension line ends on it; otherwise the second extension line is tried. The
// reference point changes together with the line, because ComputeFirstOffset measures between the
// two.
HRESULT KyrDrwSystemEngine::TestReferenceAgainst(KyrIDrwDimDimension* first, KyrIDrwDimDimension* other) {
    if (!other) return E_FAIL;
    const KyrDrwSystemMemberPoints::Points q = KyrDrwSystemMemberPoints::Read(other);
    if (!q.line || !q.extension) return E_FAIL;
    const KyrDrwSystemMemberPoints::Points p = OrderedPoints(first, true);
    const double t = KyrDibTolerances::GetTolerance(1);
    if (_referenceLine.DistanceTo(q.d1) <= t || _referenceLine.DistanceTo(q.d2) <= t) return S_OK;
    _referenceLine.SetOrigin(p.e2);
    _referencePoint = p.d2;
    // The two sides of an angle point in different directions, so the direction must follow the
    // side. For linear members it stays as it was.
    if (IsAngular()) _referenceLine.SetDirection(p.d2 - p.d3);
    if (_referenceLine.DistanceTo(q.e1) <= t || _referenceLine.DistanceTo(q.e2) <= t) return S_OK;
    const KyrMathLine2D l1(p.e1, p.d1 - p.e1), l2(p.e2, p.d2 - p.e2);
    const double m1 = std::min(l1.DistanceTo(q.d2), l1.DistanceTo(q.d1));
    const double m2 = std::min(l2.DistanceTo(q.d2), l2.DistanceTo(q.d1));
    // When neither line matches within the tolerance t, the nearer one wins, but the first needs
    // to be within ten tolerances. Distances of 4t and 7t go back to the first line; 12t and 20t
    // stay on the second.
    if (m1 < m2 && m1 < 10.0 * t) {
        _referenceLine.SetOrigin(p.e1);
        _referencePoint = p.d1;
        if (IsAngular()) _referenceLine.SetDirection(p.d1 - p.d3);
    }
    return S_OK;
}

// Tells which end of a member lies on the reference line, 1 or 2, and -1 when neither is near
// enough. Types 1 and 4 answer 1 without measuring.
int KyrDrwSystemEngine::GetReferenceExtensionLineNumber(const KyrIDrwDimDimension_var& member) {
    if (_systemType == 1 || _systemType == 4) return 1;
    if (!member) return E_FAIL;
    KyrMathPoint2D a, b;
    double key = 0.0;
    if (FAILED(ComputeMemberExtent(member.get(), a, b, key, 0))) return -1;
    const double t = KyrDibTolerances::GetTolerance(1);
    const double dA = _referenceLine.DistanceTo(a), dB = _referenceLine.DistanceTo(b);
    if (dA < t) return 1;
    if (dB < t) return 2;
    // The second pass allows ten tolerances for the nearer end: distances of 3t and 50t give 1,
    // while 12t and 15t give -1.
    if (dB >= dA && dA < 10.0 * t) return 1;
    if (dA >= dB && dB < 10.0 * t) return 2;
    return -1;
}

HRESULT KyrDrwSystemEngine::ComputeFirstOffset() {
    const KyrMathPoint2D& origin = _referenceLine.GetOrigin();
    _firstOffset = origin.DistanceTo(_referencePoint);
    if (IsAngular()) {
        const KyrMathVector2D u = Unit(_referencePoint - origin), d = Unit(_referenceLine.GetDirection());
        // Two opposite unit vectors add up to almost nothing. The reference point then lies
        // against the line's direction, and the offset has to be negative to lead back to it.
        if ((u + d).Norm() < KyrDibTolerances::GetTolerance(1)) _firstOffset = -_firstOffset;
    }
    return S_OK;
}

// Splits types 2 and 3 by the side of the reference line on which a member's middle lies. If B
// lies on the negative side of A, B, C, then _members becomes A, C and _second becomes B. The
// stable partition keeps the sorted order on both sides, which the stepping in LineUp relies on.
HRESULT KyrDrwSystemEngine::SortDimensions2() {
    _second.RemoveAll();
    if (_systemType != 2 && _systemType != 3) return S_OK;
    const KyrMathVector2D direction = _referenceLine.GetDirection();
    // The members on the positive side first, each side in its order; the entries are moved, not copied.
    const auto onSide = [&](const KyrBaseUnknown_var& entry) {
        KyrIDrwDimDimension_var member(entry.get());
        KyrMathPoint2D d1, d2, middle;
        KyrMathVector2D v2, v3, v5, v6, normal;
        ComputeMemberGeometry(member.get(), d1, v2, v3, d2, v5, v6, middle, normal);
        return direction.GetAngleTo(middle - _referenceLine.GetOrigin()) > 0.0;
    };
    const auto end = std::stable_partition(_members.begin(), _members.end(), onSide);
    const int side = static_cast<int>(end - _members.begin());
    // With no member on the positive side, the other side is the member list.
    if (side == 0) return S_OK;
    // The tail is copied to _second before the loop below removes it from _members.
    for (int i = side + 1; i <= _members.Size(); ++i) _second.Append(_members[i]);
    while (_members.Size() > side) _members.RemovePosition(_members.Size());
    return S_OK;
}

double KyrDrwSystemEngine::GetFirstOffset() {
    return _firstOffset;
}

// Rebuilds the data from scratch and moves the members to their positions. Offset mode 0 means the
// members are left where they are, and this counts as success. A failure inside the guarded block
// is carried out through status, since the block itself returns nothing.
HRESULT KyrDrwSystemEngine::LineUp() {
    if (_offsetMode == 0) return S_OK;
    HRESULT status = S_OK;
    const HRESULT guarded = KyrGuarded([&] {
        GkxTkCompatCtx context;
        // Each member is read once for the whole line-up.
        KyrDrwSystemMemberPoints::Pass pass;
        _initialised = 0;
        if (FAILED(InitData())) {
            status = E_FAIL;
            return;
        }
        // Types 1 and 3 keep their members at one common position.
        const double step = (_systemType == 1 || _systemType == 3) ? 0.0 : _offset;
        for (KyrListValKyrBaseUnknown_var* list : {&_members, &_second}) {
            // Both sides start again from the first offset. A first offset of 8, an offset of 10
            // and an inverse scale of 2 give 8, 28 and 48.
            double position = GetFirstOffset();
            for (int i = 1; i <= list->Size(); ++i) {
                // The result is not looked at, so a member that cannot be moved keeps its slot and
                // the others are still lined up.
                AlignDim(KyrIDrwDimDimension_var((*list)[i].get()), position, 1);
                position += step * _inverseScale;
            }
        }
    });
    return FAILED(guarded) ? E_FAIL : status;
}

namespace {
void Refresh(KyrIDrwDimDimension* member) {
    if (KyrIDrwProperties_var properties(member); properties) {
        int mode = 0;
        properties->RefreshProperties(mode);
    }
}
}  // namespace

HRESULT KyrDrwSystemEngine::AlignDim(const KyrIDrwDimDimension_var& member, double offset, unsigned char skipIfPlaced) {
    return IsAngular() ? AlignAngleDim(member, offset, skipIfPlaced) : AlignLengthDim(member, offset, skipIfPlaced);
}

// Moves a linear member so that its dimension line lies at the given offset along the reference
// line. The line through the member's point nearest to the reference line is intersected by
// projecting the reference origin onto it, and the offset is added from there.
HRESULT KyrDrwSystemEngine::AlignLengthDim(const KyrIDrwDimDimension_var& member, double offset,
                                           unsigned char skipIfPlaced) {
    if (!member) return E_FAIL;
    KyrMathPoint2D d1, d2, middle;
    KyrMathVector2D v2, v3, v5, v6, normal;
    ComputeMemberGeometry(member.get(), d1, v2, v3, d2, v5, v6, middle, normal);
    if (!IsFinite(d1) || !IsFinite(d2) || !IsFinite(normal)) return E_FAIL;
    const double t = KyrDibTolerances::GetTolerance(1);
    const KyrMathPoint2D p = NearestToReferenceLine(_referenceLine, d1, d2, middle);
    const KyrMathPoint2D through = p.DistanceTo(d1) < t ? d1 : p.DistanceTo(d2) < t ? d2 : middle;
    const KyrMathLine2D line(through, normal);
    const KyrMathPoint2D q = line.Project(_referenceLine.GetOrigin());
    const KyrMathPoint2D target = q + Unit(_referenceLine.GetDirection()) * offset;
    if (!IsFinite(target)) return E_FAIL;
    // A member already in place is neither moved nor refreshed. AddDimension passes 0 to force the
    // move.
    if (skipIfPlaced && KyrMathLine2D(d1, d2 - d1).DistanceTo(target) < t) return S_OK;
    member->MoveDimLine(target, 1);
    // The member's points may already have been read in the current pass, so the move is reported
    // before anything reads them again.
    KyrDrwSystemMemberPoints::Moved(member.get());
    Refresh(member.get());
    return S_OK;
}

HRESULT KyrDrwSystemEngine::AlignAngleDim(const KyrIDrwDimDimension_var& member, double offset,
                                          unsigned char skipIfPlaced) {
    if (!member) return E_FAIL;
    KyrMathPoint2D d1, d2, middle, centre;
    KyrMathVector2D radial, v3, v5, v6, bisector;
    ComputeMemberGeometry(member.get(), d1, radial, v3, d2, v5, v6, middle, bisector, &centre);
    if (!IsFinite(d1) || !IsFinite(d2) || !IsFinite(centre) || !IsFinite(radial)) return E_FAIL;
    const KyrMathPoint2D p = NearestToReferenceLine(_referenceLine, d1, d2, middle);
    // The wanted radius minus the present one. With the reference origin 30 from the centre, an
    // offset of 10 and a present radius of 35, delta is 5; a negative delta moves the line
    // inwards.
    const double delta = _referenceLine.GetOrigin().DistanceTo(centre) + offset - p.DistanceTo(centre);
    if (!std::isfinite(delta)) return E_FAIL;
    if (skipIfPlaced && std::fabs(delta) < KyrDibTolerances::GetTolerance(1)) return S_OK;
    member->MoveDimLine(d1 + radial * delta, 1);
    KyrDrwSystemMemberPoints::Moved(member.get());
    Refresh(member.get());
    return S_OK;
}

// Adds a dimension, lines up the system and aligns the new value. A dimension that is already a
// member is not added twice, but the line-up still runs.
HRESULT KyrDrwSystemEngine::AddDimension(const KyrIDrwDimDimension_var& dimension, unsigned char flag) {
    _initialised = 0;
    if (dimension && !Find(_members, dimension.get())) {
        SetAngleSector(dimension, flag);
        if (_members.Size() > 0) {
            // The newcomer is aligned before it joins the list, so the reference comes from the
            // existing members. A single existing member is aligned along with it.
            InitData();
            AlignDim(dimension, GetFirstOffset(), 0);
            if (_members.Size() == 1) AlignDim(KyrIDrwDimDimension_var(_members[1].get()), GetFirstOffset(), 0);
        }
        _members.Append(KyrBaseUnknown_var(dimension.get()));
    }
    const KyrDrwSystOffsetMode kept = _offsetMode;
    // LineUp does nothing in mode 0, so mode 1 stands in while the dimension is added; the
    // caller's mode is put back at the end.
    if (_offsetMode == 0) _offsetMode = 1;
    HRESULT status = LineUp();
    if (SUCCEEDED(status)) {
        // While this is set, centring and the stacked engine's placement touch the value of this
        // dimension alone. It must be cleared afterwards, or later alignments would skip the other
        // members.
        _addedDimension = dimension;
        status = _AlignValues(0);
        _addedDimension = nullptr;
    } else {
        status = E_FAIL;
    }
    _offsetMode = kept;
    return status;
}

// The dimension may be on either side, so both lists are searched. If it is null or unknown,
// nothing is removed and the line-up still runs.
HRESULT KyrDrwSystemEngine::RemoveDimension(const KyrIDrwDimDimension_var& dimension) {
    _initialised = 0;
    if (const int at = Find(_members, dimension.get())) _members.RemovePosition(at);
    if (const int at = Find(_second, dimension.get())) _second.RemovePosition(at);
    return LineUp();
}

// Brings an angle to the side of a half turn that flag asks for: 0 keeps it at most pi, any other
// value wants it above pi. An angle of 3.5 with flag 0 switches to the complementary sector, and
// 1.2 stays. Dimension types other than 4 are left alone.
HRESULT KyrDrwSystemEngine::SetAngleSector(const KyrIDrwDimDimension_var& member, unsigned char flag) {
    if (!member) return E_INVALIDARG;
    if (member->GetDimType() != 4) return S_OK;
    KyrIDrwDimValue_var value = member->GetValue();
    if (!value) return E_FAIL;
    const double a = value->GetValue();
    if ((flag == 0 && a > KyrPI) || (flag != 0 && a < KyrPI + GetDibTolerance(4))) {
        int sector = -1;
        member->GetAngleSector(sector);
        KyrDrwDimAngleSector complementary = static_cast<KyrDrwDimAngleSector>(sector);
        if (SUCCEEDED(KyrDrwDimServices::GetComplementaryAngleSector(static_cast<KyrDrwDimAngleSector>(sector),
                                                                     complementary)))
            member->SetAngleSector(static_cast<int>(complementary));
        KyrISpecObject_var feature(member.get());
        if (!feature) {
            KyrCheckBool(false, "AssertionFailed:SO != NULL_var");
            return S_OK;
        }
        feature->Update();
    }
    return S_OK;
}

// Checks that the alignment fits the system type, then places the values. Alignment 1 suits all
// types, 2 and 3 need type 2 or 3, 4 needs type 2 or 4, and 5 needs type 3. Other pairings among
// these fail before any value moves.
HRESULT KyrDrwSystemEngine::_AlignValues(unsigned char flag) {
    const int a = _valueAlignment;
    if (a == 0) return S_OK;
    const int type = _systemType;
    if ((a == 2 || a == 3) && type != 2 && type != 3) return E_FAIL;
    if (a == 4 && type != 2 && type != 4) return E_FAIL;
    if (a == 5 && type != 3) return E_FAIL;
    // Alignments 6 and 7 are never produced by a style or a property: nothing is placed.
    if (a > 5 || a < 0) return S_OK;
    HRESULT status = S_OK;
    const HRESULT guarded = KyrGuarded([&] {
        GkxTkCompatCtx context;
        // Each member is read once for the whole alignment, again only after its value moved.
        KyrDrwSystemMemberPoints::Pass pass;
        if (FAILED(InitData())) {
            status = E_FAIL;
            return;
        }
        // Base alignment is tested before the type, because type 2 allows it too and would
        // otherwise be sent to SpecificAlignValues.
        if (a == 4) {
            AlignValueOnBase(_members);
            AlignValueOnBase(_second);
        } else if (type == 2 || type == 3) {
            // The results are dropped on purpose of the split: an empty _second is normal, yet the
            // stacked engine answers E_FAIL for an empty list.
            SpecificAlignValues(_members, a, flag);
            SpecificAlignValues(_second, a, flag);
        } else if (a == 1) {
            if (!_addedDimension) {
                AlignValueOnCenter(_members);
                AlignValueOnCenter(_second);
            } else {
                KyrListValKyrBaseUnknown_var added;
                added.Append(KyrBaseUnknown_var(_addedDimension.get()));
                AlignValueOnCenter(added);
            }
        }
    });
    return FAILED(guarded) ? E_FAIL : status;
}

// Lines up the values with that of the first member, which itself stays put; the loops therefore
// start at 2.
HRESULT KyrDrwSystemEngine::AlignValueOnBase(const KyrListValKyrBaseUnknown_var& list) {
    if (list.Size() == 0) return E_FAIL;
    KyrIDrwDimDimension_var first(list[1].get());
    if (!first) return E_FAIL;
    const KyrMathPoint2D v1 = ValuePosition(first.get());
    if (IsAngular()) {
        const KyrMathPoint2D c = KyrDrwSystemMemberPoints::Read(first.get()).d3;
        const KyrMathVector2D u = Unit(v1 - c);
        for (int i = 2; i <= list.Size(); ++i) {
            KyrIDrwDimDimension_var member(list[i].get());
            if (!member) continue;
            const KyrDrwSystemMemberPoints::Points p = KyrDrwSystemMemberPoints::Read(member.get());
            // The target lies on the ray from the first member's centre through its value, at the
            // member's own radius, so every value stays on its own arc.
            const KyrMathPoint2D target = c + u * p.d1.DistanceTo(p.d3);
            if (IsFinite(target)) KyrDrwSystemEngineServices::PlaceValue(member, target);
        }
        return S_OK;
    }
    for (int i = 2; i <= list.Size(); ++i) {
        KyrIDrwDimDimension_var member(list[i].get());
        KyrMathPoint2D a, b;
        double key = 0.0;
        if (!member || FAILED(ComputeMemberExtent(member.get(), a, b, key, 1))) continue;
        const KyrMathPoint2D v = ValuePosition(member.get());
        // The first value is projected onto the member's own value line. With v at (3,20), a
        // horizontal line and v1 at (7,0), the target is (7,20).
        const KyrMathPoint2D target = KyrMathLine2D(v, a - b).Project(v1);
        if (IsFinite(target)) KyrDrwSystemEngineServices::PlaceValue(member, target);
    }
    return S_OK;
}

HRESULT KyrDrwSystemEngine::AlignValueOnCenter(const KyrListValKyrBaseUnknown_var& list) {
    for (int i = 1; i <= list.Size(); ++i) {
        KyrIDrwDimDimension_var member(list[i].get());
        if (!member) continue;
        KyrMathPoint2D target;
        if (IsAngular()) {
            const KyrDrwSystemMemberPoints::Points p = KyrDrwSystemMemberPoints::Read(member.get());
            // Turning the first end by half the angle between the sides gives the middle of the
            // arc: for sides at 0 and 90 degrees, 45.
            target = Rotate(p.d1, p.d3, (p.d1 - p.d3).GetAngleTo(p.d2 - p.d3) / 2.0);
        } else {
            KyrMathPoint2D a, b;
            double key = 0.0;
            if (FAILED(ComputeMemberExtent(member.get(), a, b, key, 1))) continue;
            const KyrMathPoint2D v = ValuePosition(member.get());
            // The value keeps its distance from the dimension line and moves only along it: ends
            // (0,0) and (10,0) with a value at (2,3) give (5,3). Equal ends have no direction to
            // project along, so the value stays.
            target = a == b ? v : KyrMathLine2D(v, a - b).Project(Middle(a, b));
        }
        if (IsFinite(target)) KyrDrwSystemEngineServices::PlaceValueCentred(member, target);
    }
    return S_OK;
}

// The result is cleared first, so an empty system leaves null in base along with E_FAIL. The
// _second list is consulted only when _members is empty.
HRESULT KyrDrwSystemEngine::GetBaseDimension(KyrIDrwDimDimension_var& base) {
    base = nullptr;
    if (_members.Size() > 0)
        base = KyrIDrwDimDimension_var(_members[1].get());
    else if (_second.Size() > 0)
        base = KyrIDrwDimDimension_var(_second[1].get());
    else
        return E_FAIL;
    return S_OK;
}

// Types 1 and 3 report 0 whatever is stored, in step with LineUp, which does not space them.
double KyrDrwSystemEngine::GetOffset() {
    return _systemType == 1 || _systemType == 3 ? 0.0 : _offset;
}

// Stores the offset without moving anything; LineUp has to follow. A value that is not finite is
// refused, as it would reach every position.
HRESULT KyrDrwSystemEngine::SetOffset(double offset) {
    if (_systemType == 1 || _systemType == 3) return E_FAIL;
    if (!std::isfinite(offset)) return E_INVALIDARG;
    _offset = offset;
    return S_OK;
}

// Unlike SetOffset, this lines up at once; with mode 0 the members stay where they are.
HRESULT KyrDrwSystemEngine::SetOffsetMode(KyrDrwSystOffsetMode mode) {
    _offsetMode = mode;
    return LineUp();
}

// An offset that is not finite leaves the old one in place, while the alignment and placement mode
// are still taken over. Values move at the next alignment.
HRESULT KyrDrwSystemEngine::SetValueAlignmentData(KyrDrwSystValueAlignment alignment, double valueOffset,
                                                  int valuePlacementMode) {
    _valueAlignment = alignment;
    if (std::isfinite(valueOffset)) _valueOffset = valueOffset;
    _valuePlacementMode = valuePlacementMode;
    _initialised = 0;
    return S_OK;
}

// Marks the data as stale, so the next InitData joins, sorts and splits the members again.
HRESULT KyrDrwSystemEngine::ResetData() {
    _initialised = 0;
    return S_OK;
}
