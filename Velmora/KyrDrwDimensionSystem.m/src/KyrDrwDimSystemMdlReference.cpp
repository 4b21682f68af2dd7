// The system's reference: the element the system is measured from and its origin point.
#include <cmath>

#include "KyrAnnModelToolbox.h"
#include "KyrAnnSelection.h"
#include "KyrDibTolerances.h"
#include "KyrDrwDimSystemLists.h"
#include "KyrDrwDimSystemMdl.h"
#include "KyrDrwSystemMemberPoints.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionServices.h"
#include "KyrIDrwDimDimension.h"
#include "KyrInternalCheck.h"
#include "KyrMathLine2D.h"
#include "KyrSysLog.h"

KyrCheckSource("Velmora\\KyrDrwDimensionSystem.m\\src\\KyrDrwDimSystemMdl");

namespace {
using KyrDrwSystemMemberPoints::Points;
using KyrDrwSystemMemberPoints::Read;
using KyrDrwSystemMemberPoints::SwappedSector;

// Unsigned angle from 0 to pi, from the cross and dot products, so the vectors need not be unit
// length. For (1, 0) and (0, 2) the cross product is 2 and the dot product 0, giving pi/2. A zero
// vector gives 0.
double AngleBetween(const KyrMathVector2D& a, const KyrMathVector2D& b) {
    return std::fabs(std::atan2(a.GetX() * b.GetY() - a.GetY() * b.GetX(), a.GetX() * b.GetX() + a.GetY() * b.GetY()));
}

// The constrained element of a member at index (1, 2), or null.
KyrBaseUnknown_var ConstrainedElement(KyrIDrwDimDimension* member, int index) {
    // A member without this handler is treated like one without a constrained element, and callers
    // then turn to its geometry connection.
    KyrIAnnDimConstraintGeomHandler_var handler(member);
    if (!handler) return nullptr;
    return KyrAdopt(handler->GetConstrainedElement(index));
}

// The member's geometry connection (the object behind its constraint, as a connection), or null.
KyrBaseUnknown_var GeometryConnection(KyrIDrwDimDimension* member) {
    KyrBaseUnknown* holder = nullptr;
    if (FAILED(member->GetConstraintOrParameter(holder)) || !holder) return nullptr;
    // The reference received through holder is taken over here, so it is released on both return
    // paths.
    KyrBaseUnknown_var held = KyrAdopt(holder);
    KyrIAnnGeometryConnection_var connection(held.get());
    return connection ? KyrBaseUnknown_var(connection.get()) : nullptr;
}

// The annotation selections of a member's geometry connection in the member's 2D presentation context, into
// selections (the caller's to delete). False, with an internal check, without context or connection services.
bool ConnectionSelections(KyrIDrwDimDimension* member, KyrBaseUnknown* connection,
                          KyrListPtrKyrAnnSelection& selections) {
    KyrIAnn2DPresentationContext_var context;
    if (FAILED(KyrAnnModelToolbox::Get2DPresentationContext(member, context)) || !context) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return false;
    }
    KyrIAnnGeometryConnectionServices_var services(connection);
    if (!services) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return false;
    }
    // The status is not looked at: an empty list is a normal result, and KeepOne then returns
    // null.
    services->ResolveTargets(context, selections);
    return true;
}

// Takes the selection at index (1-based) out of the list, deletes the others; null when there is none there.
KyrAnnSelection* KeepOne(KyrListPtrKyrAnnSelection& selections, int index) {
    // Index 0 matches no entry, so it deletes the whole list content. The kept selection passes to
    // the caller.
    KyrAnnSelection* kept = nullptr;
    for (int i = 1; i <= selections.Size(); ++i) {
        if (i == index)
            kept = selections[i];
        else
            delete selections[i];
    }
    // The pointers are now deleted or handed over, so the caller's list must not hold them any
    // longer.
    selections = KyrListPtrKyrAnnSelection();
    return kept;
}
}  // namespace

HRESULT KyrDrwDimSystemMdl::GetSystemReference(KyrBaseUnknown_var& reference, KyrMathPoint2D& origin,
                                               const KyrMathPoint2D* pick, KyrBaseUnknown_var* selection) {
    if (selection) *selection = nullptr;
    return FindSystemReference(reference, origin, pick, nullptr);
}

// Chooses the reference by system type: the first member for types 2 and 3, the member nearest the
// pick for type 1, which therefore needs a pick. A selection returned through the last argument
// belongs to the caller.
HRESULT KyrDrwDimSystemMdl::FindSystemReference(KyrBaseUnknown_var& reference, KyrMathPoint2D& origin,
                                                const KyrMathPoint2D* pick, KyrAnnSelection** selection) {
    if (selection) *selection = nullptr;
    KyrISpecAttrAccess* access = Access();
    if (!access) KyrFatalError("NULL_var!=SA", __FILE__, __LINE__);
    int type = 0;
    if (FAILED(GetSystemType(type))) return E_FAIL;
    // Other types count as success with reference and origin left as the caller passed them.
    if (type != 1 && type != 2 && type != 3) return S_OK;
    if (type == 1 && !pick) return E_FAIL;
    KyrISpecAttrKey* list = KyrDrwDimSystemLists::MemberKey();
    if (!access->IsDefined(list)) return type == 1 ? E_FAIL : S_FALSE;
    const std::vector<KyrBaseUnknown_var> members = KyrDrwDimSystemLists::Read(access, list);
    if (members.empty()) return E_FAIL;

    if (type != 1) {
        // Stacked and cumulated systems are measured from their first member.
        KyrIDrwDimDimension_var first(members.front().get());
        if (!first) return E_FAIL;
        // Without both a dimension line and extension lines, origin keeps the caller's value while
        // the reference is still looked up.
        if (const Points points = Read(first.get()); points.line && points.extension) {
            // The reference below is constrained element 1. In a swapped sector that element lies
            // on side 2, so the origin has to be d2 for the two to agree.
            if (first->GetDimType() == 4)
                origin = SwappedSector(first.get()) ? points.d2 : points.d1;
            else
                origin = points.e1;
        }
        KyrIAnnDimConstraintGeomHandler_var handler(first.get());
        if (!handler) return E_FAIL;
        reference = KyrAdopt(handler->GetConstrainedElement(1));
        if (reference) return S_OK;
        // With no constrained element, the connection itself becomes the reference.
        reference = GeometryConnection(first.get());
        if (!reference) {
            KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
            return E_UNEXPECTED;
        }
        // The connection's first selection, when asked for and there is one.
        KyrListPtrKyrAnnSelection selections;
        if (!ConnectionSelections(first.get(), reference.get(), selections)) return E_UNEXPECTED;
        // Index 0 when no selection was asked for: everything is deleted and kept is null, so the
        // null test below also protects the write through selection.
        KyrAnnSelection* kept = KeepOne(selections, selection ? 1 : 0);
        // S_FALSE still comes with a valid reference; only the selection is absent.
        if (!kept) return S_FALSE;
        *selection = kept;
        return S_OK;
    }

    // Chained: the member whose extension line passes nearest the pick point; the last winner stands.
    double best = KyrDibTolerances::GetTolerance(0);
    // best is the limit a side must beat, and r widens each comparison. With best at 2.0 and r at
    // 0.01, a later line at 2.005 still wins, so where two members share an extension line the
    // later one is taken.
    const double r = KyrDibTolerances::GetTolerance(1);
    HRESULT status = E_FAIL;
    KyrIDrwDimDimension_var firstMember(members.front().get());
    // The first member decides how distances are measured for the whole chain.
    const bool angular = firstMember && firstMember->GetDimType() == 4;
    for (const KyrBaseUnknown_var& entry : members) {
        KyrIDrwDimDimension_var member(entry.get());
        if (!member) continue;
        const Points points = Read(member.get());
        if (!points.line || !points.extension) continue;
        double d1 = 0.0, d2 = 0.0;
        if (angular) {
            // d3 serves as the vertex: each side is compared by the angle between its ray and the
            // ray to the pick, so the pick's distance from the vertex does not count.
            d1 = AngleBetween(points.d1 - points.d3, *pick - points.d3);
            d2 = AngleBetween(points.d2 - points.d3, *pick - points.d3);
        } else {
            const KyrMathVector2D along = points.d1 - points.d2;
            // A perpendicular to the dimension line: d1 = (10, 5) and d2 = (0, 5) give along =
            // (10, 0) and across = (0, 10).
            const KyrMathVector2D across(-along.GetY(), along.GetX());
            // An extension line normally runs from e to d. When the two points nearly coincide,
            // that difference has no usable direction, so the perpendicular takes its place.
            const KyrMathVector2D l1 = points.e1.DistanceTo(points.d1) < r ? across : points.d1 - points.e1;
            const KyrMathVector2D l2 = points.e2.DistanceTo(points.d2) < r ? across : points.d2 - points.e2;
            d1 = KyrMathLine2D(points.e1, l1).DistanceTo(*pick);
            d2 = KyrMathLine2D(points.e2, l2).DistanceTo(*pick);
        }
        int side = 0;
        // Equal distances go to side 2, as the first test is strict and the second is not.
        if (d1 < d2 && d1 < best + r)
            side = 1;
        else if (d2 <= d1 && d2 < best + r)
            side = 2;
        if (side == 0) continue;
        const bool measuresAngle = member->GetDimType() == 4;
        // Sides follow the drawn points, elements follow the constraint. In a swapped sector 3 -
        // side exchanges them, so side 1 asks for element 2.
        const int element = SwappedSector(member.get()) ? 3 - side : side;
        KyrBaseUnknown_var constrained = ConstrainedElement(member.get(), element);
        // An earlier winner's selection goes with its reference.
        if (selection) {
            delete *selection;
            *selection = nullptr;
        }
        if (constrained) {
            reference = constrained;
        } else {
            KyrBaseUnknown_var connection = GeometryConnection(member.get());
            if (!connection) {
                KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
                return E_UNEXPECTED;
            }
            reference = connection;
            // The connection's selection of the side's number, when asked for and there is one.
            if (selection) {
                KyrListPtrKyrAnnSelection selections;
                if (!ConnectionSelections(member.get(), connection.get(), selections)) return E_UNEXPECTED;
                *selection = KeepOne(selections, side);
            }
        }
        // Uses the side, not the swapped element, because the origin is a drawn point: the end of
        // the dimension line for type 4, the extension line's start otherwise.
        origin = side == 1 ? (measuresAngle ? points.d1 : points.e1) : (measuresAngle ? points.d2 : points.e2);
        // Later members are measured against this winner, whose distance may exceed the previous
        // best by less than r.
        best = side == 1 ? d1 : d2;
        status = S_OK;
    }
    // Still E_FAIL when no side came within the limit; reference and origin are then unchanged.
    return status;
}
