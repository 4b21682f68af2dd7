// The repositioning of a system's members: the base member's value moved by an offset along the line it is
// measured on (or radially for an angular system), every other member placed from the base member's new line.
#include <cmath>

#include "KyrDibTolerances.h"
#include "KyrDrwDimSystemMdl.h"
#include "KyrDrwSystemMemberPoints.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimLineUp.h"
#include "KyrIDrwDimSystem.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"
#include "KyrMathLine2D.h"

KyrCheckSource("Velmora\\KyrDrwDimensionSystem.m\\src\\KyrDrwDimSystemMdl");

namespace {
using KyrDrwSystemMemberPoints::Points;
using KyrDrwSystemMemberPoints::Read;

// The smallest radius an angular member is given, read once at load.
const double kMinimumRadius = 10.0 * KyrDibTolerances::GetTolerance(1);

bool Finite(const KyrMathPoint2D& p) {
    return std::isfinite(p.GetX()) && std::isfinite(p.GetY());
}

KyrMathPoint2D Middle(const KyrMathPoint2D& a, const KyrMathPoint2D& b) {
    return KyrMathPoint2D((a.GetX() + b.GetX()) / 2.0, (a.GetY() + b.GetY()) / 2.0);
}

// The unit vector, or false when it is shorter than the smallest usable length.
bool UnitOf(KyrMathVector2D v, KyrMathVector2D& unit) {
    if (!(v.Norm() >= KyrDibTolerances::GetTolerance(3))) return false;
    v.Normalize();
    unit = v;
    return true;
}

// The direction a linear member is measured along: from its extension-line anchor to its dimension line, else
// across its dimension line, else (0, 1).
KyrMathVector2D LinearDirection(const Points& p) {
    KyrMathVector2D u;
    if (UnitOf(p.d1 - p.e1, u)) return u;
    const KyrMathVector2D along = p.d2 - p.d1;
    if (UnitOf(KyrMathVector2D(-along.GetY(), along.GetX()), u)) return u;
    return KyrMathVector2D(0.0, 1.0);
}

double Measure(KyrIDrwDimDimension* member) {
    KyrIDrwDimValue_var value = member->GetValue();
    return value ? value->GetValue() : 0.0;
}

// The direction from an angular member's centre to the middle of its dimension line (to its first point when the
// middle is the centre, else (1, 0)), reversed when the measured angle exceeds a half-turn.
KyrMathVector2D RadialDirection(KyrIDrwDimDimension* member, const Points& p) {
    KyrMathVector2D u;
    if (!UnitOf(Middle(p.d1, p.d2) - p.d3, u) && !UnitOf(p.d1 - p.d3, u)) u = KyrMathVector2D(1.0, 0.0);
    return Measure(member) > KyrPI ? -u : u;
}

double AngleBetween(const KyrMathVector2D& a, const KyrMathVector2D& b) {
    return std::fabs(std::atan2(a.GetX() * b.GetY() - a.GetY() * b.GetX(), a.GetX() * b.GetX() + a.GetY() * b.GetY()));
}

// The member of an angular system whose radius is the smallest above the length tolerance (and below the
// starting best distance), or null.
KyrIDrwDimDimension_var SmallestRadius(const KyrListValKyrBaseUnknown_var& members) {
    KyrIDrwDimDimension_var best;
    double smallest = KyrDibTolerances::GetTolerance(0);
    for (int i = 1; i <= members.Size(); ++i) {
        KyrIDrwDimDimension_var member(members[i].get());
        if (!member) continue;
        const Points p = Read(member.get());
        const double radius = p.d1.DistanceTo(p.d3);
        if (radius > KyrDibTolerances::GetTolerance(1) && radius < smallest) {
            smallest = radius;
            best = member;
        }
    }
    return best;
}

void ClearExtLine3DFlag(KyrIDrwDimDimension* member) {
    if (KyrIDrwDimDimensionMdl_var model(member); model) model->SetExtLine3DFlag(0);
}
}  // namespace

HRESULT KyrDrwDimSystemMdl::RepositionMembers(const double* offsets, int mode, int flag, const KyrMathPoint2D* point) {
    if (mode != 2 || !offsets) return E_INVALIDARG;
    double d = offsets[1];
    // An offset or a point that is not finite would write NaN into every member: refused, nothing moved.
    if (!std::isfinite(d) || (point && !Finite(*point))) return E_INVALIDARG;
    KyrBaseUnknown* self = GetImpl();
    KyrIDrwDimSystem_var system(self);
    KyrIDrwDimLineUp_var lineUp(self);
    if (!system || !lineUp) return E_FAIL;

    int type = 1;
    if (FAILED(system->GetSystemType(type))) type = 1;
    int kind = 20;
    if (FAILED(GetDimensionKind(kind))) kind = 20;
    KyrListValKyrBaseUnknown_var members;
    if (FAILED(system->GetDimensions(members))) return E_FAIL;

    KyrIDrwDimDimension_var base;
    if (kind == 4 && flag == 1) base = SmallestRadius(members);
    if (!base) {
        KyrBaseUnknown* found = nullptr;
        lineUp->GetBaseDimension(&found);
        KyrBaseUnknown_var held = KyrAdopt(found);
        base = KyrIDrwDimDimension_var(held.get());
    }
    if (!base) return E_FAIL;
    // The others, compared by implementation object.
    std::vector<KyrIDrwDimDimension_var> others;
    for (int i = 1; i <= members.Size(); ++i) {
        KyrIDrwDimDimension_var member(members[i].get());
        if (!member) {
            KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
            continue;
        }
        if (member->GetImpl() != base->GetImpl()) others.push_back(member);
    }

    const Points before = Read(base.get());
    bool crossed = false;
    const bool linear = kind == 0 || kind == 1;
    KyrMathLine2D line(before.e1, LinearDirection(before));
    double t = 0.0;
    if (linear) {
        t = line.GetParam(before.d1);
        if (t == 0.0 && (type == 1 || type == 3) && kind == 1 && point)
            base->MoveValue(*point, 2, flag);
        else
            base->MoveValue(line.GetPoint(t + d), 2, flag);
        // A base line moved across its reference turns the direction it is measured along by a half-turn.
        const Points after = Read(base.get());
        if (std::fabs(AngleBetween(line.GetDirection(), LinearDirection(after)) - KyrPI) <=
            KyrDibTolerances::GetTolerance(4)) {
            crossed = true;
            d += 2.0 * t;
        }
    } else if (kind == 4) {
        const KyrMathVector2D u = RadialDirection(base.get(), before);
        const double radius = before.d1.DistanceTo(before.d3);
        double target = radius + d;
        if (std::fabs(target) < kMinimumRadius) {
            target = 1.01 * kMinimumRadius;
            d = target - radius;
        }
        base->MoveValue(before.d3 + u * target, 2, flag);
        if (d < 0.0 && -d > radius) {
            crossed = true;
            d += 2.0 * radius;
        }
    }

    const Points moved = Read(base.get());
    const KyrMathLine2D baseLine(moved.d1, moved.d2 - moved.d1);
    int index = 0;
    for (const KyrIDrwDimDimension_var& member : others) {
        ++index;
        const Points p = Read(member.get());
        KyrMathPoint2D target;
        if (kind == 4) {
            target = p.d3 + RadialDirection(member.get(), p) * (p.d1.DistanceTo(p.d3) + d);
        } else if (!linear) {
            continue;
        } else if ((type == 1 || type == 3) && kind == 1) {
            target = baseLine.Project(Middle(p.d1, p.d2));
            ClearExtLine3DFlag(member.get());
        } else if (type == 2 && kind == 1 && t == 0.0) {
            // The base line shifted by 10 per member, away from the reference (towards it once crossed).
            KyrMathVector2D across(-baseLine.GetDirection().GetY(), baseLine.GetDirection().GetX());
            if (!UnitOf(across, across)) across = KyrMathVector2D(0.0, 1.0);
            if (across.Dot(line.GetDirection()) < 0.0) across = -across;
            const double shift = (crossed ? -10.0 : 10.0) * index;
            const KyrMathLine2D shifted(moved.d1 + across * shift, baseLine.GetDirection());
            target = shifted.Project(Middle(p.d1, p.d2));
            ClearExtLine3DFlag(member.get());
        } else {
            double s = 0.0, other = 0.0;
            if (!line.Intersect(KyrMathLine2D(p.d1, p.d2 - p.d1), s, other)) {
                // A member parallel to the placement line has no place on it.
                KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "parallel member", kyrCheckSource, __LINE__);
                continue;
            }
            target = line.GetPoint((crossed ? -s : s) + d);
        }
        member->MoveValue(target, 2, flag);
    }
    return S_OK;
}
