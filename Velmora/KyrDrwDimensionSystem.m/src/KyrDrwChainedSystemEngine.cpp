/*
 * Keeps a chain of dimensions joined when one is added or removed. An addition looks for a member
 * that contains the new dimension and shares an extension line with it, then moves that side of
 * the member to the new dimension's other line; a removal stretches a neighbour over the gap in
 * the same way. Both get the element from RelinkGeometry and write it with
 * LinkExtensionLineToNeighbour, which rolls back when the update fails. Angular members are
 * measured afterwards, because a relink can end in the wrong sector. LineUp runs once the member
 * list has changed.
 */
#include "KyrDrwChainedSystemEngine.h"

#include <cmath>

#include "KyrDibTolerances.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwEarlyServices.h"
#include "KyrDrwSystemMemberPoints.h"
#include "KyrError.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIDrawItem.h"
#include "KyrIDrivingDimServices.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIEarlySpec.h"
#include "KyrISketchEditor.h"
#include "KyrISketchExternalReferences.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrSystemEngineMath.h"
#include "LifeCycleObject.h"

KyrCheckSource("Velmora\\KyrDrwDimensionSystem.m\\src\\KyrDrwChainedSystemEngine");

using namespace KyrSystemEngineMath;

namespace {
// The length tolerance, read at load.
const double kTolerance = KyrDibTolerances::GetTolerance(1);
// Marks an extension line that does not cross the candidate's line; so large a value falls outside
// the candidate's extent and rules it out.
constexpr double kParallel = 1e8;

bool SwappingSector(KyrIDrwDimDimension* member) {
    int sector = -1;
    member->GetAngleSector(sector);
    return sector == 1 || sector == 3 || sector == 4 || sector == 6;
}

// Updates the feature in a guard: false when the update raised.
bool Update(KyrISpecObject* feature) {
    return SUCCEEDED(KyrGuarded([&] {
        GkxTkCompatCtx context;
        feature->Update();
    }));
}

// The guard's own failure wins when the call raised; otherwise the handler's status comes back.
HRESULT Guarded(KyrIAnnDimConstraintGeomHandler* handler, int mode) {
    HRESULT status = E_FAIL;
    const HRESULT guarded = KyrGuarded([&] {
        GkxTkCompatCtx context;
        status = handler->SetConstraintMode(mode);
    });
    return FAILED(guarded) ? guarded : status;
}

HRESULT GuardedElement(KyrIAnnDimConstraintGeomHandler* handler, int index, KyrBaseUnknown* element) {
    HRESULT status = E_FAIL;
    const HRESULT guarded = KyrGuarded([&] {
        GkxTkCompatCtx context;
        status = handler->SetConstrainedElement(index, element);
    });
    return FAILED(guarded) ? guarded : status;
}

// A drafting connector whose kind query answers 1.
bool IsKindOneConnector(KyrBaseUnknown* element) {
    KyrIDrwConnector_var connector(element);
    if (!connector) return false;
    int kind = 3;
    connector->GetKind(kind);
    return kind == 1;
}

// Remembers whether the member's early object was subscribed, unsubscribes it, and subscribes it again when the
// relink ends, whichever way.
class SubscriptionPause {
public:
    explicit SubscriptionPause(KyrBaseUnknown* member) {
        KyrIEarlySpec_var early = KyrDrwEarlyServices::GetDimensionEarly(member);
        _subscriber = KyrIDrwSubscriber_var(early.get());
        // Must be read before Pause, or the destructor would find nothing to subscribe again.
        _subscribed = _subscriber && _subscriber->IsSubscribed();
        Pause();
    }
    ~SubscriptionPause() {
        if (_subscribed && !_subscriber->IsSubscribed()) _subscriber->Subscribe();
    }
    void Pause() {
        if (_subscriber && _subscriber->IsSubscribed()) _subscriber->Unsubscribe();
    }
    SubscriptionPause(const SubscriptionPause&) = delete;
    SubscriptionPause& operator=(const SubscriptionPause&) = delete;

private:
    KyrIDrwSubscriber_var _subscriber;
    bool _subscribed = false;
};

bool Impossible(KyrIDrwDimDimensionMdl* model) {
    return model->HasImpossibleUpdateColor(nullptr) != 0;
}

// The member's sketch is told that the constraints of its view changed.
void RefreshSketch(const KyrIDrwDimDimension_var& member) {
    KyrIAnn2DPresentationContext_var view = KyrDrwDimServices::GetView(member);
    if (!view) return;
    if (KyrISketchExternalReferences_var references(view.get()); references) references->RefreshExternalReferences();
    if (KyrISketchEditor_var editor(view.get()); editor) {
        editor->EndEdition(0);
        editor->Solve();
        editor->Redraw(0, 0);
    }
}

void Delete(KyrBaseUnknown* geometry) {
    if (LifeCycleObject_var life(geometry); life) life->remove(0);
}
}  // namespace

KyrDrwChainedSystemEngine::KyrDrwChainedSystemEngine(const KyrListValKyrBaseUnknown_var& members,
                                                     KyrDrwSystOffsetMode offsetMode, double offset,
                                                     KyrDrwSystValueAlignment valueAlignment, double valueOffset,
                                                     int valuePlacementMode)
    : KyrDrwSystemEngine(members, offsetMode, offset, valueAlignment, valueOffset, valuePlacementMode) {
    _systemType = 1;
}

KyrDrwChainedSystemEngine::~KyrDrwChainedSystemEngine() = default;

double KyrDrwChainedSystemEngine::GetMeasuredValue(const KyrIDrwDimDimension_var& dimension) {
    if (!dimension) return 0.0;
    KyrIDrwDimValue_var value = dimension->GetValue();
    return value ? value->GetValue() : 0.0;
}

// XOR with 5 pairs sectors 0 and 5, 1 and 4, 2 and 7, 3 and 6, so a second flip restores the first
// sector. Both sectors of a pair get the same answer from SwappingSector, so j stays right after a
// flip.
int KyrDrwChainedSystemEngine::FlippedSector(int sector) {
    return sector >= 0 && sector <= 7 ? sector ^ 5 : -1;
}

// Fetches the geometry behind extension line k. It counts as a duplicate when the dimension's own
// constrained element is missing or has another implementation object; the callers delete only
// duplicates, and only after a failed link. Without geometry duplicate stays false.
HRESULT KyrDrwChainedSystemEngine::RelinkGeometry(const KyrIDrwDimDimension_var& dimension, int k,
                                                  KyrBaseUnknown_var& geometry, bool& duplicate) {
    duplicate = false;
    const HRESULT status = GetExtensionLineGeometry(dimension.get(), k, geometry);
    if (!geometry) return status;
    // The element itself, or a copy of it made here.
    int index = k;
    if (KyrDrwSystemMemberPoints::SwappedSector(dimension.get())) index = 3 - k;
    KyrIAnnDimConstraintGeomHandler_var handler(dimension.get());
    KyrBaseUnknown_var own = handler ? KyrAdopt(handler->GetConstrainedElement(index)) : nullptr;
    duplicate = !own || own->GetImpl() != geometry->GetImpl();
    return status;
}

// Adds the dimension and shortens the member it lies in. With a member from 0 to 100 and a new
// dimension from 0 to 40, the shared line is at 0 and the member's side there moves to 40, leaving
// 60. The result reports the relink only: a dimension that splits nothing is still appended, yet
// the answer is E_FAIL.
HRESULT KyrDrwChainedSystemEngine::AddDimension(const KyrIDrwDimDimension_var& dimension, unsigned char flag) {
    if (!dimension) return E_FAIL;
    _initialised = 0;
    if (Find(_members, dimension.get())) return E_FAIL;
    SetAngleSector(dimension, flag);
    KyrIDrwDimDimension_var member;
    int k = 1, j = 1;
    HRESULT result = E_FAIL;
    if (SUCCEEDED(FindSplitMember(dimension, member, k, j)) && member) {
        KyrBaseUnknown_var geometry;
        bool duplicate = false;
        RelinkGeometry(dimension, 3 - k, geometry, duplicate);
        KyrMathPoint2D position;
        double a = 0.0, b = 0.0;
        bool skip = false;
        if (IsAngular()) {
            if (SwappingSector(member.get())) j = 3 - j;
            position = ValuePosition(member.get());
            // Both measures and the text position are taken before the relink, which changes what
            // the member measures.
            a = GetMeasuredValue(dimension);
            b = GetMeasuredValue(member);
            // A member of 30 and a new angle of 45 would leave -15, so no link is tried.
            skip = b - a < 0.0;
        }
        if (!skip) result = LinkExtensionLineToNeighbour(member, j, geometry.get());
        // Only a copy made for the relink goes with a failure: the neighbour's own geometry stays.
        if (FAILED(result) && geometry && duplicate) Delete(geometry.get());
        if (SUCCEEDED(result) && IsAngular()) {
            // When 30 is split off 90 the member must now read 60; any other measure means the
            // wrong sector, and the paired one is tried.
            if (std::fabs(GetMeasuredValue(member) - (b - a)) > kTolerance) FlipAngleSector(member, b - a);
            member->MoveValue(position, 6, 0);
            KyrDrwSystemMemberPoints::Moved(member.get());
            if (KyrISpecObject_var feature(member.get()); feature) Update(feature.get());
        }
        if (skip) member = nullptr;
    } else {
        member = nullptr;
    }
    _initialised = 0;
    _members.Append(KyrBaseUnknown_var(dimension.get()));
    InitData();
    AlignDim(dimension, GetFirstOffset(), 0);
    if (_members.Size() == 1) AlignDim(KyrIDrwDimDimension_var(_members[1].get()), GetFirstOffset(), 0);
    if (SUCCEEDED(LineUp())) {
        KyrListValKyrBaseUnknown_var touched;
        touched.Append(KyrBaseUnknown_var(dimension.get()));
        if (member) touched.Append(KyrBaseUnknown_var(member.get()));
        AlignValueOnCenter(touched);
    }
    return result;
}

// Finds the first member, in list order, whose extent holds both extension lines of the dimension
// and which shares one of them. On success k is the shared line of the dimension and j that of the
// member.
HRESULT KyrDrwChainedSystemEngine::FindSplitMember(const KyrIDrwDimDimension_var& dimension,
                                                   KyrIDrwDimDimension_var& member, int& k, int& j) {
    member = nullptr;
    if (!dimension || _members.Size() == 0) return E_FAIL;
    const double t = kTolerance;
    KyrMathPoint2D p[2];
    double key = 0.0;
    KyrMathLine2D l1, l2;
    if (FAILED(ComputeMemberExtent(dimension.get(), p[0], p[1], key, 0)) ||
        FAILED(ComputeExtensionLines(dimension.get(), l1, l2)))
        return E_FAIL;
    for (int i = 1; i <= _members.Size(); ++i) {
        KyrIDrwDimDimension_var candidate(_members[i].get());
        if (!candidate) continue;
        KyrMathPoint2D a, b;
        // The negated comparison also skips a distance that is not a number.
        if (FAILED(ComputeMemberExtent(candidate.get(), a, b, key, 0)) || !(a.DistanceTo(b) >= t)) continue;
        const KyrMathLine2D line(a, b - a);
        const double scale = line.GetScale();
        const double tA = line.GetParam(a) * scale, tB = line.GetParam(b) * scale;
        double u[2] = {kParallel, kParallel}, other = 0.0;
        if (!line.Intersect(l1, u[0], other)) u[0] = kParallel;
        if (!line.Intersect(l2, u[1], other)) u[1] = kParallel;
        // The ends are sorted because a member may run either way, and the tolerance admits a
        // dimension that ends on the member's end: an extent of 0 to 100 accepts 0 and 40 but not
        // 0 and 120.
        const double low = std::min(tA, tB) - t, high = std::max(tA, tB) + t;
        bool inside = true;
        for (double& value : u) {
            if (value != kParallel) value *= scale;
            inside = inside && value >= low && value <= high;
        }
        if (!inside) continue;
        KyrMathLine2D f[2];
        if (FAILED(ComputeExtensionLines(candidate.get(), f[0], f[1]))) continue;
        int foundK = 0, foundJ = 0;
        for (int jj = 1; jj <= 2 && !foundK; ++jj)
            for (int kk = 1; kk <= 2 && !foundK; ++kk)
                if (f[jj - 1].DistanceTo(p[kk - 1]) < t) {
                    foundK = kk;
                    foundJ = jj;
                }
        if (!foundK) continue;
        if (IsAngular()) {
            // Angular extension lines count as rays: a negative parameter is a hit behind the
            // origin. The line that is not shared gets the same test below.
            if (f[foundJ - 1].GetParam(p[foundK - 1]) < 0.0) continue;
            const KyrMathLine2D& otherLine = foundK == 1 ? l2 : l1;
            double onOther = 0.0, onLine = 0.0;
            if (otherLine.Intersect(line, onOther, onLine) && onOther < 0.0) continue;
        }
        member = candidate;
        k = foundK;
        j = foundJ;
        return S_OK;
    }
    return E_FAIL;
}

// Puts the geometry in place of constrained element j and leaves the other element alone. Both
// elements and their pairing are checked before the first write. If the update raises or comes out
// impossible, the old element is written back and the answer is E_FAIL.
HRESULT KyrDrwChainedSystemEngine::LinkExtensionLineToNeighbour(const KyrIDrwDimDimension_var& member, int j,
                                                                KyrBaseUnknown* geometry) {
    if (!member || (j != 1 && j != 2)) return E_FAIL;
    KyrIAnnDimConstraintGeomHandler_var handler(member.get());
    KyrBaseUnknown* holder = nullptr;
    member->GetConstraintOrParameter(holder);
    KyrBaseUnknown_var held = KyrAdopt(holder);
    KyrIAnnDimConstraintGeomHandler_var constraint(held.get());
    if (!handler || !constraint) return E_FAIL;
    KyrBaseUnknown_var e1 = KyrAdopt(constraint->GetConstrainedElement(1));
    KyrBaseUnknown_var e2 = KyrAdopt(constraint->GetConstrainedElement(2));
    if (!e1 || !e2) return E_FAIL;
    if (!KyrISpecObject_var(geometry)) return E_FAIL;
    KyrBaseUnknown* kept = j == 1 ? e2.get() : e1.get();
    if (KyrIDrawItem_var(kept) && IsKindOneConnector(geometry)) return E_FAIL;
    if (KyrIDrawItem_var(geometry) && IsKindOneConnector(kept)) return E_FAIL;

    SubscriptionPause pause(member.get());
    bool switched = false;
    int mode = 0;
    // The element is exchanged in mode 1; mode 2 comes back at the end if the member can still
    // drive.
    if (SUCCEEDED(handler->GetConstraintMode(mode)) && mode == 2) {
        Guarded(handler.get(), 1);
        switched = true;
    }
    GuardedElement(handler.get(), j, geometry);
    KyrIDrwDimDimensionMdl_var model(member.get());
    if (!model) return E_FAIL;
    KyrISpecObject_var feature(member.get());
    if (!feature) {
        KyrCheckBool(false, "AssertionFailed:SO != NULL_var");
        return E_FAIL;
    }
    HRESULT result = S_OK;
    if (!Update(feature.get()) || Impossible(model.get())) {
        result = E_FAIL;
        // The failed update may have subscribed the object again, so it is paused once more before
        // the old element returns.
        pause.Pause();
        GuardedElement(handler.get(), j, j == 1 ? e1.get() : e2.get());
        Update(feature.get());
    }
    if (switched) {
        KyrIDrivingDimServices_var driving(member.get());
        if (driving && driving->CanDrive()) {
            KyrIAnnDimConstraintGeomHandler_var again(member.get());
            if (again)
                Guarded(again.get(), 2);
            else
                result = E_FAIL;
        }
    }
    if (result == S_OK) RefreshSketch(member);
    return result;
}

// Tries the paired sector when the measure is not the expected one. If the new measure still
// misses by more than the tolerance, the old sector is written back, the member is updated again
// and the answer is E_FAIL.
HRESULT KyrDrwChainedSystemEngine::FlipAngleSector(const KyrIDrwDimDimension_var& member, double expected) {
    if (!member) return E_FAIL;
    int sector = -1;
    member->GetAngleSector(sector);
    member->SetAngleSector(FlippedSector(sector));
    KyrISpecObject_var feature(member.get());
    if (!feature) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    // A sector written over one of the same build leaves the feature up to date: the update must measure anew.
    feature->SetUpToDate(0);
    Update(feature.get());
    if (std::fabs(GetMeasuredValue(member) - expected) > kTolerance) {
        member->SetAngleSector(sector);
        feature->SetUpToDate(0);
        Update(feature.get());
        return E_FAIL;
    }
    return S_OK;
}

// Takes the dimension out and, when both of its sides are occupied, lets the neighbour grow over
// its place: 40 removed beside 60 leaves 100. At an end of the chain nothing is stretched. A
// failed link does not show in the result, which is LineUp's; E_FAIL from the search is passed on,
// but the dimension is taken out all the same.
HRESULT KyrDrwChainedSystemEngine::RemoveDimension(const KyrIDrwDimDimension_var& dimension) {
    if (!dimension) return E_FAIL;
    KyrIDrwDimDimension_var neighbour;
    int k = 1, j = 1;
    unsigned char interior = 0;
    const HRESULT found = FindMergeNeighbour(dimension, neighbour, k, j, interior);
    // Runs only after the search, which must still find the dimension in the member list.
    // Positions start at 1, so 0 means absent.
    auto take = [&] {
        _initialised = 0;
        if (const int at = Find(_members, dimension.get())) _members.RemovePosition(at);
        if (const int at = Find(_second, dimension.get())) _second.RemovePosition(at);
    };
    if (found == E_FAIL) {
        take();
        LineUp();
        return E_FAIL;
    }
    if (found == S_OK && interior && neighbour) {
        KyrBaseUnknown_var geometry;
        bool duplicate = false;
        RelinkGeometry(dimension, 3 - k, geometry, duplicate);
        KyrMathPoint2D position;
        double a = 0.0, b = 0.0;
        if (IsAngular()) {
            if (SwappingSector(neighbour.get())) j = 3 - j;
            position = ValuePosition(neighbour.get());
            a = GetMeasuredValue(dimension);
            b = GetMeasuredValue(neighbour);
        }
        const HRESULT linked = LinkExtensionLineToNeighbour(neighbour, j, geometry.get());
        if (FAILED(linked)) {
            if (geometry && duplicate) Delete(geometry.get());
        } else {
            if (IsAngular()) {
                if (std::fabs(GetMeasuredValue(neighbour) - (b + a)) > kTolerance) FlipAngleSector(neighbour, b + a);
                neighbour->MoveValue(position, 6, 0);
                KyrDrwSystemMemberPoints::Moved(neighbour.get());
                if (KyrISpecObject_var feature(neighbour.get()); feature) Update(feature.get());
            }
            KyrListValKyrBaseUnknown_var touched;
            touched.Append(KyrBaseUnknown_var(neighbour.get()));
            AlignValueOnCenter(touched);
        }
    }
    take();
    return LineUp();
}

namespace {
// The anchors of a member's extension lines; false without extension line.
bool Anchors(KyrIDrwDimDimension* member, KyrMathPoint2D& e1, KyrMathPoint2D& e2) {
    KyrIDrwDimExtensionLine_var extension = member->GetExtensionLine();
    if (!extension) return false;
    double a[2] = {0, 0}, b[2] = {0, 0}, c[2] = {0, 0};
    extension->GetPoints(a, b, c);
    e1 = KyrMathPoint2D(a[0], a[1]);
    e2 = KyrMathPoint2D(b[0], b[1]);
    return true;
}
}  // namespace

// Finds the member that can take over the dimension's place. k is the dimension's line towards the
// rest of the chain, j the neighbour's line that meets it, and interior tells whether a member
// touches the far side. S_FALSE means no neighbour; S_OK alone does not allow a merge, as interior
// may still be 0.
HRESULT KyrDrwChainedSystemEngine::FindMergeNeighbour(const KyrIDrwDimDimension_var& dimension,
                                                      KyrIDrwDimDimension_var& neighbour, int& k, int& j,
                                                      unsigned char& interior) {
    interior = 0;
    neighbour = nullptr;
    const int at = dimension ? Find(_members, dimension.get()) : 0;
    if (!dimension || _members.Size() == 0 || !at) return E_FAIL;
    const double t = kTolerance;
    KyrMathLine2D l1, l2;
    KyrMathPoint2D d1, d2;
    if (FAILED(ComputeExtensionLines(dimension.get(), l1, l2)) || !Anchors(dimension.get(), d1, d2)) return E_FAIL;
    // The reference is another member if there is one: the second when the first is being removed,
    // otherwise the first. Its middle shows on which side the chain lies; at equal distance k is
    // 1.
    KyrIDrwDimDimension_var reference(_members[at == 1 && _members.Size() >= 2 ? 2 : 1].get());
    KyrMathPoint2D ra, rb;
    double key = 0.0;
    if (!reference || FAILED(ComputeMemberExtent(reference.get(), ra, rb, key, 0))) return E_FAIL;
    const KyrMathPoint2D mid = Middle(ra, rb);
    k = l2.DistanceTo(mid) < l1.DistanceTo(mid) ? 2 : 1;
    const KyrMathPoint2D pn = k == 1 ? d1 : d2, pf = k == 1 ? d2 : d1;
    KyrBaseUnknown* self = dimension->GetImpl();

    // The first pass wants coinciding anchors. If that does not settle both sides, the second
    // accepts an anchor lying anywhere on another member's extension line.
    int count = 0;
    for (int i = 1; i <= _members.Size(); ++i) {
        KyrIDrwDimDimension_var other(_members[i].get());
        KyrMathPoint2D e1, e2;
        if (!other || other->GetImpl() == self || !Anchors(other.get(), e1, e2)) continue;
        if (pn.DistanceTo(e1) <= t) {
            ++count;
            neighbour = other;
            j = 1;
        } else if (pn.DistanceTo(e2) <= t) {
            ++count;
            neighbour = other;
            j = 2;
        }
        if (pf.DistanceTo(e1) <= t || pf.DistanceTo(e2) <= t) interior = 1;
    }
    if (count == 1 && interior) return S_OK;
    // Two members meeting at the near anchor leave no single neighbour to stretch.
    if (count >= 2 && interior) return E_FAIL;

    auto onLine = [&](const KyrMathLine2D& line, const KyrMathPoint2D& point) {
        return line.DistanceTo(point) <= t && (!IsAngular() || line.GetParam(point) >= 0.0);
    };
    for (int i = 1; i <= _members.Size(); ++i) {
        KyrIDrwDimDimension_var other(_members[i].get());
        KyrMathLine2D f1, f2;
        if (!other || other->GetImpl() == self || FAILED(ComputeExtensionLines(other.get(), f1, f2))) continue;
        if (!neighbour) {
            const bool near1 = f1.DistanceTo(pn) <= t;
            if (near1 ? onLine(f1, pn) : onLine(f2, pn)) {
                ++count;
                neighbour = other;
                j = near1 ? 1 : 2;
                break;
            }
        }
        if (!interior) {
            const bool near1 = f1.DistanceTo(pf) <= t;
            if (near1 ? onLine(f1, pf) : onLine(f2, pf)) interior = 1;
        }
    }
    return count == 0 ? S_FALSE : S_OK;
}
