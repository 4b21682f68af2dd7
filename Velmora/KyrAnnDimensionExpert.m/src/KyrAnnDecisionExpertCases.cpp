// The case analysis of the decision expert: for the one to three selections, which dimension types are proposed,
// in which order, and which position is preferred. The proposals are candidates only; the expert filters them and
// keeps those whose own expert succeeds.
#include <cmath>

#include "KyrAnnDecisionExpert.h"
#include "KyrAnn2DElement.h"
#include "KyrAnnLine2D.h"
#include "KyrDrwDimServices.h"
#include "KyrInternalCheck.h"
#include "KyrMathAxes2D.h"

KyrCheckSource("Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnDecisionExpertCases");

namespace {
// |a x b|: how far two unit directions are from parallel.
double CrossOf(const KyrMathVector2D& a, const KyrMathVector2D& b) {
    // For unit vectors this is the sine of the angle between them, so opposite directions count as
    // parallel too. (1, 0) against (0.8, 0.6) gives 0.6, and (1, 0) against (-1, 0) gives 0.
    return std::fabs(a.GetX() * b.GetY() - a.GetY() * b.GetX());
}

// The bound is strict, so a cross product equal to the tolerance is not parallel. Callers pass the
// length tolerance, which here limits a sine rather than a distance.
bool ParallelTo(const KyrMathVector2D& direction, const KyrMathVector2D& axis, double tolerance) {
    return CrossOf(direction, axis) < tolerance;
}

// The distance from the point to the infinite line through start along the unit direction.
double DistanceToLine(const KyrMathPoint2D& point, const KyrMathPoint2D& start, const KyrMathVector2D& direction) {
    // The direction must have length 1, or the result is scaled by its length. Point (3, 4)
    // against the line through (1, 1) along (1, 0) gives |3 * 1 - 2 * 0| = 3.
    return std::fabs((point.GetY() - start.GetY()) * direction.GetX() -
                     (point.GetX() - start.GetX()) * direction.GetY());
}

// The 2D type codes match the dispatch for one selection: 1 is a point, 2 a line, 3 a circle, 4 an
// ellipse and 5 another curve.
bool IsConicOrCurve(int type2D) {
    return type2D == 3 || type2D == 4 || type2D == 5;
}

// The order of the list matters, because the preferred candidate is given by its position.
// Existing entries are kept, and nothing removes duplicates.
void Propose(KyrRawCollint& candidates, std::initializer_list<int> proposed) {
    for (int type : proposed) candidates.Append(type);
}

// An open body edge, or an open face cut by a profile, may be a fillet.
bool IsFilletCondition(int type3D, bool cuttingProfile, int closed) {
    return !closed && (type3D == 10 || (type3D == 11 && cuttingProfile));
}
}  // namespace

// The preferred value is a position in the candidates counted from 1, not a dimension type. The
// cases only append, so the list must be empty on entry for the position to point at the intended
// entry.
HRESULT KyrAnnDecisionExpert::GetPossibleTypesFor1Sel(int& preferred, KyrRawCollint& candidates) {
    if (SelectionCount() != 1 || _records.size() != 1) return E_FAIL;
    switch (int(_records[0].type2D)) {
        case 1:
            return CaseOne2DPoint(preferred, candidates);
        case 2:
            return CaseOne2DLine(preferred, candidates);
        case 3:
            return CaseOne2DCircle(preferred, candidates);
        case 4:
            return CaseOne2DEllipse(preferred, candidates);
        case 5:
            return CaseOne2DCurve(preferred, candidates);
        default:
            return E_FAIL;
    }
}

HRESULT KyrAnnDecisionExpert::GetPossibleTypesFor2Sel(int& preferred, KyrRawCollint& candidates) {
    if (SelectionCount() != 2 || _records.size() != 2) return E_FAIL;
    // A is the record of the smaller 2D type (the first when equal), B the other.
    const int first = int(_records[0].type2D), second = int(_records[1].type2D);
    // Only the type codes are ordered here; the records keep the order of selection. Records of
    // types 5 and 2 give a = 2 and b = 5, so a case for unlike types must find out itself which
    // record is which.
    const int a = second < first ? second : first, b = second < first ? first : second;
    // A point paired with any higher type ends here, another point included, so the tests below
    // never see type 1.
    if (a == 1) return CaseOne2DPointAndOther(preferred, candidates);
    if (a == 2 && b == 2) return CaseTwo2DLines(preferred, candidates);
    if (a == 2 && IsConicOrCurve(b)) return CaseOne2DLineAndOne2DCurve(preferred, candidates);
    if (a == 3 && b == 3) return CaseTwo2DCircles(preferred, candidates);
    if (a == 3 && (b == 4 || b == 5)) return CaseOne2DCircleAndOne2DCurve(preferred, candidates);
    if (a == 4 && b == 4) return CaseTwo2DEllipses(preferred, candidates);
    if (a == 4 && b == 5) return CaseOne2DEllipseAndOne2DCurve(preferred, candidates);
    if (a == 5 && b == 5) return CaseTwo2DCurves(preferred, candidates);
    return E_FAIL;
}

// Combinations that match neither branch still return S_OK, with no candidate added and the
// preferred position untouched. Success here therefore does not mean that something was proposed.
HRESULT KyrAnnDecisionExpert::GetPossibleTypesFor3Sel(int& preferred, KyrRawCollint& candidates) {
    if (SelectionCount() != 3 || _records.size() != 3) return E_FAIL;
    int lines = 0, points = 0, other = 0;
    for (const SelectionRecord& record : _records) {
        const int type2D = int(record.type2D);
        if (type2D == 2) ++lines;
        // The else belongs to the point test alone, so a line is counted above and also sets other
        // to 2. The branch for two points relies on that to recognise a line as the third element.
        if (type2D == 1)
            ++points;
        else
            other = type2D;
    }
    if (lines == 3) {
        candidates.Append(14);
        preferred = 1;
    } else if (points == 2) {
        // With exactly two points there is one other element, so its type is unambiguous. Point,
        // line, point gives type 2, two points and a circle give 22, and two points with an
        // ellipse or curve give 3. Three points do not reach this branch.
        candidates.Append(other == 3 ? 22 : other == 2 ? 2 : 3);
        preferred = 1;
    }
    return S_OK;
}

// A single point has nothing to measure, so the case fails and leaves both outputs as they were.
HRESULT KyrAnnDecisionExpert::CaseOne2DPoint(int&, KyrRawCollint&) {
    return E_FAIL;
}

HRESULT KyrAnnDecisionExpert::CaseOne2DCircle(int& preferred, KyrRawCollint& candidates) {
    const SelectionRecord& record = _records[0];
    preferred = 1;
    const KyrAnnCircle2D* circle = record.geometry2D.AsCircle();
    if (!circle) return E_FAIL;
    const int mode = int(_measuringMode);
    switch (mode) {
        case 1:
        case 2:
        case 4:
            Propose(candidates, {10, 6, 2});
            break;
        case 3:
            // In this mode the fillet type 23 goes behind the three fixed proposals, so it cannot
            // shift the first two positions, which are the ones that may be preferred.
            Propose(candidates, {9, 5, 4});
            if (IsFilletCondition(int(record.type3D), bool(record.cuttingProfile), circle->IsClosed()))
                candidates.Append(23);
            break;
        case 5:
            Propose(candidates, {9, 5});
            break;
        default:
            break;
    }
    // A full circle prefers the first proposal and an open arc the second. In mode 3 the list
    // starts 9, 5, 4, so a closed circle prefers 9 and an arc 5; in mode 1 the same choice falls
    // between 10 and 6.
    if (mode >= 1 && mode <= 5) preferred = circle->IsClosed() ? 1 : 2;
    // Added in every mode, so a circle always has a candidate. In a mode outside 1 to 5 it is the
    // first entry, which is why the preferred position stays 1 there.
    candidates.Append(22);
    // The activation switch is consulted only when all the record's conditions hold. The two types
    // go to the end, so the position chosen above still points at the same entry.
    if (int(record.annotableType) == 1 && int(record.surfaceType) == 5 && mode != 5 && !record.cuttingProfile &&
        KyrDrwDimServices::CheckVariableActivation("TORUSDIMR17"))
        Propose(candidates, {25, 24});
    return S_OK;
}

HRESULT KyrAnnDecisionExpert::CaseOne2DEllipse(int& preferred, KyrRawCollint& candidates) {
    const SelectionRecord& record = _records[0];
    const KyrAnnEllipse2D* ellipse = record.geometry2D.AsEllipse();
    if (!ellipse) return E_FAIL;
    // Along a view axis or a direction an ellipse has a length; in the view's true value it has none, only the
    // radius of a fillet where it may be one.
    const int mode = int(_measuringMode);
    if (mode == 1 || mode == 2 || mode == 4)
        candidates.Append(2);
    else if (mode == 3 && IsFilletCondition(int(record.type3D), bool(record.cuttingProfile), ellipse->IsClosed()))
        candidates.Append(23);
    // These two follow in every mode, so position 1 is always filled. A closed ellipse in mode 3
    // gets 5, 3 and prefers 5; an open body edge gets 23, 5, 3 and prefers 23.
    Propose(candidates, {5, 3});
    preferred = 1;
    return S_OK;
}

HRESULT KyrAnnDecisionExpert::CaseOne2DCurve(int& preferred, KyrRawCollint& candidates) {
    const SelectionRecord& record = _records[0];
    const int closed = record.geometry2D.IsClosed();
    const int mode = int(_measuringMode);
    if (mode == 1 || mode == 2 || mode == 4) {
        candidates.Append(2);
    } else if (mode == 3) {
        // Unlike an ellipse, an open curve keeps type 2 in mode 3. An open body edge of type 10
        // thus gives 2, 23, 5, 3, while a closed curve gives just 5, 3.
        if (!closed) candidates.Append(2);
        if (IsFilletCondition(int(record.type3D), bool(record.cuttingProfile), closed)) candidates.Append(23);
    }
    Propose(candidates, {5, 3});
    preferred = 1;
    return S_OK;
}

HRESULT KyrAnnDecisionExpert::CaseOne2DLine(int& preferred, KyrRawCollint& candidates) {
    const SelectionRecord& record = _records[0];
    if (!KyrCheckBool(int(record.type2D) == 2, "a line")) return E_UNEXPECTED;
    const KyrAnnLine2D* line = record.geometry2D.AsLine();
    if (!line) return E_FAIL;
    const KyrMathVector2D direction = line->GetDirection();
    const int characteristic = line->GetCharacteristics();
    // An axis succeeds with an empty list and no preferred position, so S_OK from this case is no
    // promise of a candidate.
    if (dynamic_cast<const KyrAnnAxis2D*>(line)) return S_OK;

    // In a view outside any sheet a cutting profile does not count, and a plane face is no plain line.
    bool profileFlag = false, plainFlag = true;
    // The two flags serve different modes: plainFlag decides in modes 1, 2 and 4, and profileFlag
    // decides for plane faces in modes 3 and 5.
    if (ContextKind() == 3)
        plainFlag = !(int(record.type3D) == 11 && int(record.surfaceType) == 1);
    else
        profileFlag = bool(record.cuttingProfile);

    const int mode = int(_measuringMode);
    const double tolerance = LengthTolerance();
    // Annotables of another type than 1 are settled completely in this block. Type 2 comes first
    // and is preferred; 12 and 8 follow only where the line runs along the measured axis, or in
    // mode 3 whatever its direction. A horizontal line gets them in mode 1 but not in mode 2.
    if (int(record.annotableType) != 1) {
        if (characteristic != 0) return E_FAIL;
        candidates.Append(2);
        preferred = 1;
        if ((mode == 1 && ParallelTo(direction, KyrMathI2D, tolerance)) ||
            (mode == 2 && ParallelTo(direction, KyrMathJ2D, tolerance)) || mode == 3)
            Propose(candidates, {12, 8});
        return S_OK;
    }
    if (mode == 1 || mode == 2 || mode == 4) {
        if (plainFlag) {
            candidates.Append(2);
            preferred = 1;
        }
        return S_OK;
    }
    if (mode != 3 && mode != 5) return S_OK;

    const int type3D = int(record.type3D);
    // The 2D geometry is a line at this point, so a circle in 3D is one seen edge-on. That is why
    // it gets 12 and 8 ahead of type 2 below.
    const bool circle = bool(record.geometry3D.AsCircle(1));
    // No cutting profile, or one answering a flag other than 0.
    const bool revolutionShown = !record.cuttingProfile || record.cuttingProfileFlag != 0;
    // The size is remembered so that a preferred position is set only if something was really
    // added. A plane face without a counted cutting profile adds nothing and returns S_OK with the
    // position untouched.
    const int before = candidates.Size();
    if (type3D >= 2 && type3D <= 6) {
        if (circle) {
            Propose(candidates, {12, 8});
            // Type 3 goes between 8 and 2: a circle of 3D type 4 gives 12, 8, 3, 2, and one of
            // type 3 gives 12, 8, 2.
            if (type3D != 3) candidates.Append(3);
            candidates.Append(2);
        } else {
            Propose(candidates, {2, 3});
        }
    } else if (type3D == 10) {
        if (circle) {
            Propose(candidates, {12, 8});
            if (int(record.edgeType) != 2) candidates.Append(3);
            candidates.Append(2);
        } else {
            Propose(candidates, {2, 3});
        }
    } else if (type3D == 8 || type3D == 11) {
        switch (int(record.surfaceType)) {
            case 1:
                if (profileFlag) candidates.Append(2);
                break;
            case 2:
                // The first entry becomes the preferred one, so this condition also changes the
                // preference: 11 when the revolution is shown, otherwise 2. The next surface case
                // works the same way with 4.
                if (revolutionShown) Propose(candidates, {11, 7});
                candidates.Append(2);
                break;
            case 3:
                if (revolutionShown) candidates.Append(4);
                candidates.Append(2);
                break;
            case 5:
                if (!record.cuttingProfile) candidates.Append(2);
                break;
            default:
                candidates.Append(2);
                break;
        }
    } else {
        return E_FAIL;
    }
    if (candidates.Size() > before) preferred = 1;
    return S_OK;
}

HRESULT KyrAnnDecisionExpert::CaseOne2DPointAndOther(int& preferred, KyrRawCollint& candidates) {
    candidates.Append(0);
    preferred = 1;
    // Two points have a single distance between them, so 26 is proposed only when at least one of
    // the two elements is not a point.
    if (int(_measuringMode) == 3 && !(int(_records[0].type2D) == 1 && int(_records[1].type2D) == 1))
        candidates.Append(26);
    return S_OK;
}

HRESULT KyrAnnDecisionExpert::CaseOne2DCircleAndOne2DCurve(int& preferred, KyrRawCollint& candidates) {
    candidates.Append(0);
    preferred = 1;
    if (int(_measuringMode) == 3) candidates.Append(26);
    return S_OK;
}

HRESULT KyrAnnDecisionExpert::CaseOne2DEllipseAndOne2DCurve(int& preferred, KyrRawCollint& candidates) {
    // The shared case reads the measuring mode and never the records, so it serves an ellipse as
    // well as a circle.
    return CaseOne2DCircleAndOne2DCurve(preferred, candidates);
}

HRESULT KyrAnnDecisionExpert::CaseOne2DLineAndOne2DCurve(int& preferred, KyrRawCollint& candidates) {
    // The records are in order of selection, so the line has to be found first. Types 4 and 2 make
    // the second record the line and the first the other element.
    const bool lineSecond = int(_records[1].type2D) < int(_records[0].type2D);
    const SelectionRecord& lineRecord = _records[lineSecond ? 1 : 0];
    const SelectionRecord& other = _records[lineSecond ? 0 : 1];
    const KyrAnnLine2D* line = lineRecord.geometry2D.AsLine();
    if (!line) return E_FAIL;
    const int characteristic = line->GetCharacteristics();
    const KyrMathVector2D direction = line->GetDirection();
    const KyrMathPoint2D start = line->GetStartPoint();
    const double tolerance = LengthTolerance();

    const int mode = int(_measuringMode);
    bool distance = false;
    // Characteristic 2 marks an infinite line. In mode 1 a vertical one, direction (0, 1), has
    // cross product 0 with the J axis and can be measured; a horizontal one gives 1 and cannot.
    switch (mode) {
        case 1:
        case 2:
            // Infinite lines measure only across the measuring direction.
            distance = characteristic == 0 || characteristic == 1 ||
                       (characteristic == 2 && ParallelTo(direction, mode == 1 ? KyrMathJ2D : KyrMathI2D, tolerance));
            break;
        case 3:
        case 5:
            distance = true;
            break;
        case 4:
            // No fixed axis is known to compare with in this mode, so an infinite line is refused
            // whatever its direction.
            distance = characteristic != 2;
            break;
        default:
            break;
    }
    if (distance) {
        candidates.Append(0);
        preferred = 1;
    }
    if (mode == 3) {
        // The least and greatest distance of a conic whose centre lies on the line are equal.
        const KyrMathPoint2D* centre = nullptr;
        if (int(other.type2D) == 3) {
            if (const KyrAnnCircle2D* circle = other.geometry2D.AsCircle()) centre = &circle->GetCenter();
        } else if (int(other.type2D) == 4) {
            if (const KyrAnnEllipse2D* ellipse = other.geometry2D.AsEllipse()) centre = &ellipse->GetCenter();
        }
        // A curve of type 5 has no centre and so always gets 26. A circle centred at (2, 0) on a
        // line through the origin along (1, 0) is at distance 0 and does not.
        if (!centre || DistanceToLine(*centre, start, direction) >= tolerance) candidates.Append(26);
        preferred = 1;
    }
    return candidates.Size() == 0 ? E_FAIL : S_OK;
}

HRESULT KyrAnnDecisionExpert::CaseTwo2DCircles(int& preferred, KyrRawCollint& candidates) {
    const KyrAnnCircle2D* first = _records[0].geometry2D.AsCircle();
    const KyrAnnCircle2D* second = _records[1].geometry2D.AsCircle();
    if (!first || !second) return E_FAIL;
    const double tolerance = LengthTolerance();
    // Concentric circles are told apart by radius: 10 and 15 give type 1, while two equal radii
    // give type 0. Neither gets 26, even in mode 3, since the gap between them is the same all
    // round.
    if ((first->GetCenter() - second->GetCenter()).Norm() < tolerance) {
        candidates.Append(std::fabs(first->GetRadius() - second->GetRadius()) < tolerance ? 0 : 1);
    } else {
        candidates.Append(0);
        if (int(_measuringMode) == 3) candidates.Append(26);
    }
    preferred = 1;
    return S_OK;
}

HRESULT KyrAnnDecisionExpert::CaseTwo2DEllipses(int& preferred, KyrRawCollint& candidates) {
    const KyrAnnEllipse2D* first = _records[0].geometry2D.AsEllipse();
    const KyrAnnEllipse2D* second = _records[1].geometry2D.AsEllipse();
    if (!first || !second) return E_FAIL;
    HRESULT result = E_FAIL;
    // Centres closer than the length tolerance count as one point, with no distance to propose
    // between them.
    if ((first->GetCenter() - second->GetCenter()).Norm() >= LengthTolerance()) {
        candidates.Append(0);
        preferred = 1;
        result = S_OK;
    }
    if (int(_measuringMode) == 3) {
        candidates.Append(26);
        preferred = 1;
    }
    return result;
}

HRESULT KyrAnnDecisionExpert::CaseTwo2DCurves(int& preferred, KyrRawCollint& candidates) {
    if (!KyrCheckBool(SelectionCount() >= 2, "two selections")) return E_UNEXPECTED;
    // The selections are used instead of the records because the test needs the identity of the
    // underlying geometry, not its 2D shape.
    KyrAnnSelection* first = Selection(1);
    KyrAnnSelection* second = Selection(2);
    if (!first || !second) return E_FAIL;
    // One curve selected twice measures nothing.
    KyrBaseUnknown_var firstGeometry, secondGeometry;
    // The curves count as the same only when both geometries could be read and compare equal. If
    // either read fails, they are treated as different and the proposals go on.
    if (SUCCEEDED(first->GetGeometry(firstGeometry, -1)) && SUCCEEDED(second->GetGeometry(secondGeometry, -1)) &&
        firstGeometry->IsEqual(secondGeometry.get()))
        return E_FAIL;
    candidates.Append(0);
    preferred = 1;
    if (int(_measuringMode) == 3) candidates.Append(26);
    return S_OK;
}

HRESULT KyrAnnDecisionExpert::CaseTwo2DLines(int& preferred, KyrRawCollint& candidates) {
    if (!KyrCheckBool(int(_records[0].type2D) == 2 && int(_records[1].type2D) == 2, "two lines")) return E_UNEXPECTED;
    const KyrAnnLine2D* first = _records[0].geometry2D.AsLine();
    const KyrAnnLine2D* second = _records[1].geometry2D.AsLine();
    if (!KyrCheckPointer(first && second, "lines")) return E_UNEXPECTED;
    const int c1 = first->GetCharacteristics(), c2 = second->GetCharacteristics();
    const KyrMathVector2D d1 = first->GetDirection(), d2 = second->GetDirection();
    const double tolerance = LengthTolerance();
    // The value itself is kept beside the yes-or-no answer, because the parallel branch below
    // compares it with a finer bound.
    const double cross = CrossOf(d1, d2);
    const bool secant = cross >= tolerance;

    const int mode = int(_measuringMode);
    if (mode == 3 || mode == 5) {
        if (secant) {
            candidates.Append(4);
            if (c2 != 2 && ContextKind() != 3) candidates.Append(0);
        } else if (DistanceToLine(second->GetStartPoint(), first->GetStartPoint(), d1) < tolerance) {
            Propose(candidates, {4, 0});
        } else {
            Propose(candidates, {0, 11, 7});
            // Lines not quite parallel still make an angle.
            if (cross > tolerance / 10.0) candidates.Append(4);
        }
        preferred = 1;
    } else if (mode == 1 || mode == 2) {
        // Distances along one view axis are measured across the other.
        const KyrMathVector2D& across = mode == 1 ? KyrMathJ2D : KyrMathI2D;
        const auto measurable = [&](int characteristic, const KyrMathVector2D& direction) {
            return characteristic == 0 || characteristic == 1 ||
                   (characteristic == 2 && ParallelTo(direction, across, tolerance));
        };
        // Both lines must qualify, since one infinite line running along the measuring direction
        // is enough to make the distance undefined.
        if (measurable(c1, d1) && measurable(c2, d2)) {
            candidates.Append(0);
            preferred = 1;
        }
        if (secant) {
            candidates.Append(4);
            // The angle is preferred over a distance proposed just before it. With type 0 present
            // the list is 0, 4 and the position 2; without it the angle stands alone at position
            // 1.
            preferred = candidates.Size();
        } else if (ParallelTo(d1, across, tolerance)) {
            Propose(candidates, {11, 7});
        }
    } else if (mode == 4) {
        // Two finite lines are required here, and this mode proposes no angle, so a pair with an
        // infinite line leaves the list empty and fails at the end.
        if (c1 != 2 && c2 != 2) {
            candidates.Append(0);
            preferred = 1;
        }
    }
    if (mode == 3) {
        // Placed last so that the positions chosen above keep their meaning.
        candidates.Append(26);
        if (preferred < 1) preferred = 1;
    }
    return candidates.Size() == 0 ? E_FAIL : S_OK;
}
