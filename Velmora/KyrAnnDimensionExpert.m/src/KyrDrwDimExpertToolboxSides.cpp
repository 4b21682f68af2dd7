// The sides of a distance constraint: which side and orientation it has between its two geometries, and the
// records of a constraint-driven distance matched to those sides.
#include <cmath>
#include <optional>

#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwDimSideMatchingPlane.h"

#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DPlanes.h"
#include "KyrAnnAnnotable.h"
#include "KyrAnnMathServices.h"
#include "KyrAnnOperator3D2D.h"
#include "KyrAnnParent.h"
#include "KyrDrwDimServices.h"
#include "KyrCstAttributes.h"
#include "KyrInternalCheck.h"
#include "KyrSysLog.h"

namespace {
KyrCheckSource("Velmora\\KyrAnnDimensionExpert.m\\src\\KyrDrwDimExpertToolbox");

// The centre of a circle or ellipse geometry; a conic geometry without its element is a fatal check.
KyrMathPoint2D ConicCentre(const KyrAnn2DGeometry& geometry) {
    // Code 3 is the circle; any other code is read as an ellipse, so callers must make sure the
    // geometry is a conic first, as IsConic and the case labels 3 and 4 below do.
    if (geometry.GetGeometryType() == 3) {
        const KyrAnnCircle2D* circle = geometry.AsCircle();
        if (!circle) KyrFatalError("myCircle2D", __FILE__, __LINE__);
        return circle->GetCenter();
    }
    const KyrAnnEllipse2D* ellipse = geometry.AsEllipse();
    if (!ellipse) KyrFatalError("myEllipse2D", __FILE__, __LINE__);
    return ellipse->GetCenter();
}

// Accepts null and answers false, which ComputeCstSide relies on: it asks about the opposite
// geometry before that one has had its own null check.
bool IsConic(const KyrAnn2DGeometry* geometry) {
    return geometry && (geometry->GetGeometryType() == 3 || geometry->GetGeometryType() == 4);
}

// The distance from a point to the infinite line.
double DistanceToLine(const KyrAnnLine2D& line, const KyrMathPoint2D& point) {
    // The cross product is the distance only for a direction of unit length: with direction (1,
    // 0), start (0, 0) and point (3, 4) it gives 1*4 - 0*3 = 4.
    return std::fabs(line.GetDirection().Cross(point - line.GetStart()));
}
}  // namespace

// Gives each geometry a position and, where it can, a normal, then reads the orientation from the
// two normals and the side from one normal against the vector between the positions. The outputs
// are reset to Undefined only after the loop, so a wrong argument count or an unknown geometry
// type returns with them untouched.
HRESULT KyrDrwDimExpertToolbox::ComputeCstSide(const std::vector<const KyrAnn2DGeometry*>& geometries,
                                               const std::vector<KyrMathPoint2D>& points, const double direction[2],
                                               KyrUnicodeString& orientation, KyrUnicodeString& side) {
    if (geometries.size() != 2 || points.size() != 2 || !direction) return E_INVALIDARG;
    const double tolerance = GetAnnTolerance(1);
    const KyrMathVector2D d(direction[0], direction[1]);
    bool hasNormal[2] = {false, false};
    KyrMathVector2D normals[2];
    std::vector<KyrMathPoint2D> list;
    for (int k = 0; k < 2; ++k) {
        const KyrAnn2DGeometry* geometry = geometries[k];
        const KyrAnn2DGeometry* other = geometries[1 - k];
        const KyrMathPoint2D& p = points[k];
        // A null geometry adds no position, so the list stays shorter than two and the method ends
        // in E_INVALIDARG with both outputs Undefined.
        if (!KyrCheckPointer(geometry, "")) continue;
        switch (geometry->GetGeometryType()) {
            case 1:
            case 5:
                list.push_back(p);
                break;
            case 2: {
                list.push_back(p);
                const KyrAnnLine2D* line = geometry->AsLine();
                if (line && !line->IsPoint() && IsConic(other)) {
                    // A line through the centre of the circle or ellipse opposite keeps its own normal.
                    if (DistanceToLine(*line, ConicCentre(*other)) < tolerance) {
                        normals[k] = KyrMathVector2D(line->GetDirection().GetY(), -line->GetDirection().GetX());
                        hasNormal[k] = true;
                    }
                }
                break;
            }
            case 3:
            case 4: {
                const KyrMathPoint2D centre = ConicCentre(*geometry);
                // A conic is placed by its centre, not by the anchor passed in; the side of two
                // circles is therefore judged along the line between their centres.
                list.push_back(centre);
                // An anchor at the centre has no radial direction to normalise, so the conic
                // counts as a plain point without a normal.
                if (p.DistanceTo(centre) < tolerance) break;
                // The ends of an open arc are treated as plain points as well: the position stays
                // the centre, but no normal is set.
                if (!geometry->IsClosed()) {
                    const KyrAnn2DElement* arc = geometry->GetElement();
                    if (p.DistanceTo(arc->GetStartPoint()) < tolerance || p.DistanceTo(arc->GetEndPoint()) < tolerance)
                        break;
                }
                KyrMathVector2D u = p - centre;
                u.Normalize();
                // Projects the outward radius on the measuring direction, so the normal is d or
                // its reverse, whichever points from the centre towards the anchor. With d = (1,
                // 0), centre (0, 0) and anchor (-3, 4), u is (-0.6, 0.8), the projection (-0.6, 0)
                // and the normal (-1, 0).
                KyrMathVector2D along = d * u.Dot(d);
                along.Normalize();
                normals[k] = along;
                hasNormal[k] = true;
                break;
            }
            default:
                return E_FAIL;
        }
    }
    orientation = KyrCstVal_Orient_Undefined;
    side = KyrCstVal_Side_Undefined;
    // The side goes from the first point to the second: without two distinct points it cannot be told.
    if (list.size() < 2 || list[0].DistanceTo(list[1]) < tolerance) return E_INVALIDARG;
    // Orientation needs both normals, and perpendicular ones (dot 0) leave it Undefined.
    if (hasNormal[0] && hasNormal[1]) {
        const double dot = normals[0].Dot(normals[1]);
        if (dot < 0.0) orientation = KyrCstVal_Orient_Opposite;
        if (dot > 0.0) orientation = KyrCstVal_Orient_Same;
    }
    KyrMathVector2D v = list[1] - list[0];
    v.Normalize();
    // Two geometries without normals, such as two points, are a success with both outputs
    // Undefined.
    if (!hasNormal[0] && !hasNormal[1]) return S_OK;
    // The normal is compared with the way to the other geometry, hence -v when only the second has
    // one. Circles centred at (0, 0) and (10, 0) with anchors (2, 0) and (8, 0) have normals (1,
    // 0) and (-1, 0): Opposite, s = 1, Positive. Moving the first anchor to (-2, 0) gives Same and
    // s = -1, Negative. An s of exactly 0 counts as Negative.
    const double s = hasNormal[0] ? v.Dot(normals[0]) : (-v).Dot(normals[1]);
    side = s > 0.0 ? KyrCstVal_Side_Positive : KyrCstVal_Side_Negative;
    return S_OK;
}

namespace {
// One parent of a constraint-driven distance as the side matching reads it.
struct SideParent {
    KyrAnnAssociativity record;
    KyrAnnType type = KyrAnnType(0);
    // Empty when the parent reports no such transformation; InParentSpace then skips that step.
    std::optional<KyrMathTransformation> assembly, aligned;
    std::optional<KyrAnn2DGeometry> geometry;
};

void ReadSideParent(const KyrAnnAnnotable& parent, SideParent& read) {
    parent.GetAssociativity(read.record);
    parent.GetType(read.type, 0);
    KyrMathTransformation transformation;
    if (SUCCEEDED(parent.GetAssemblyTransfo(transformation))) read.assembly = transformation;
    if (SUCCEEDED(parent.GetAlignedTransfo(transformation))) read.aligned = transformation;
}

// The plane brought into the parent's own space: the inverse of each of its placements applied in turn.
KyrMathPlane InParentSpace(const KyrMathPlane& plane, const SideParent& parent) {
    // The order matters: a placement is assembly * aligned, so its inverse undoes assembly first.
    // With assembly a shift by (10, 0, 0) and aligned a shift by (0, 5, 0), the origin (10, 5, 0)
    // becomes (0, 5, 0), then (0, 0, 0).
    KyrMathPlane moved = plane;
    for (const auto* placement : {&parent.assembly, &parent.aligned}) {
        if (!*placement) continue;
        const KyrMathTransformation inverse = (*placement)->Inverse();
        moved = KyrMathPlane(inverse * moved.GetOrigin(), inverse * KyrMathVector(moved.GetFirstDirection()),
                             inverse * KyrMathVector(moved.GetSecondDirection()));
    }
    return moved;
}

// The parent's geometry in the reference plane: a 2D parent's own, a 3D parent's seen in the plane and projected.
bool SideGeometry(const KyrAnnAnnotable& parent, const SideParent& read, const KyrMathPlane& plane,
                  const KyrAnnConfiguration& configuration, KyrAnn2DGeometry& geometry) {
    if (read.type == 0) return SUCCEEDED(parent.Get2DGeometry(geometry, 0));
    KyrAnnOperator3D2D seeing(InParentSpace(plane, read), parent, configuration);
    KyrAnn3DGeometry seen;
    KyrAnnAssociativity record;
    KyrBaseUnknown_var cell;
    return SUCCEEDED(seeing.View(seen, record, cell)) && SUCCEEDED(seeing.Project(seen, geometry));
}

// The parent's view plane, as the parent itself gives it.
KyrMathPlane ViewPlaneOf(const KyrAnnAnnotable& parent) {
    const auto* asParent = dynamic_cast<const KyrAnnParent*>(&parent);
    return asParent ? asParent->GetViewPlane() : KyrMathPlane();
}
}  // namespace

KyrMathPlane KyrDrwDimSideMatchingPlane(int measuringMode, const KyrAnnAnnotable& first,
                                        const KyrAnnAnnotable& second, const KyrAnnConfiguration& configuration) {
    // The view plane comes from the first parent alone, and is the result for every measuring mode
    // but 5. It also stays the result in mode 5 if GetRefPlane writes nothing.
    const KyrMathPlane viewPlane = ViewPlaneOf(first);
    KyrMathPlane plane = viewPlane;
    if (measuringMode != 5) return plane;
    // Each geometry as its placements put it: the aligned transformation first, then the assembly one (the
    // inverse of InParentSpace, which brings the plane back into each parent's space).
    struct Placed {
        KyrBaseUnknown_var element;
        std::optional<KyrMathTransformation> placement;
    } placed[2];
    const KyrAnnAnnotable* parents[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        parents[i]->GetGeometry(placed[i].element, -1);
        KyrMathTransformation assembly, aligned;
        const bool hasAssembly = SUCCEEDED(parents[i]->GetAssemblyTransfo(assembly));
        const bool hasAligned = SUCCEEDED(parents[i]->GetAlignedTransfo(aligned));
        if (hasAssembly && hasAligned)
            placed[i].placement = assembly * aligned;
        else if (hasAssembly)
            placed[i].placement = assembly;
        else if (hasAligned)
            placed[i].placement = aligned;
    }
    // Takes its argument by reference because it returns a pointer into it; the pointer is good as
    // long as the placed array, and null means no placement.
    auto placement = [](const Placed& p) { return p.placement ? &*p.placement : nullptr; };
    KyrAnn3DPlanes::GetRefPlane(viewPlane, placed[0].element.get(), placement(placed[0]), placed[1].element.get(),
                                placement(placed[1]), configuration, plane);
    return plane;
}

namespace {
// The normal (dy, -dx) of a line geometry; false for another kind.
bool LineNormal(const KyrAnn2DGeometry& geometry, KyrMathVector2D& normal) {
    // The output is left alone on failure, which both uses in MatchDistanceCstSides need: they set
    // a default beforehand or try the next geometry.
    const KyrAnnLine2D* line = geometry.GetGeometryType() == 2 ? geometry.AsLine() : nullptr;
    if (!line) return false;
    normal = KyrMathVector2D(line->GetDirection().GetY(), -line->GetDirection().GetX());
    return true;
}

// Whether a candidate anchor is passed over for the record: another point code or side than a chosen one, or
// a far side while the record has chosen none.
bool PassedOver(const KyrAnnAssociativity& candidate, const KyrAnnAssociativity& record) {
    // In the record, point code 4 and side 3 mean that nothing is chosen yet. A record with 4 and
    // 3 accepts any point code but drops candidates of side 2; a record whose side is 2 keeps just
    // those of side 2.
    const int code = record.GetInt(2), side = record.GetInt(5);
    return (candidate.GetInt(2) != code && code != 4) || (candidate.GetInt(5) != side && side != 3) ||
           (side == 3 && candidate.GetInt(5) == 2);
}
}  // namespace

// Completes the association records of the first two parents. When the constraint stores a
// Positive or Negative side, the anchor pairs of both geometries are tried, and the pair that
// reproduces the stored side, orientation and value supplies the choices still open. A third
// parent is allowed by count but not read.
HRESULT KyrDrwDimExpertToolbox::MatchDistanceCstSides(const KyrIAnnDimConstraintGeomHandler_var& handler, int mode,
                                                      int count, KyrAnnAnnotable** parents, double value,
                                                      const double direction[2],
                                                      const KyrAnnConfiguration& configuration) {
    if (!handler || !parents) return E_INVALIDARG;
    if (handler->GetConstraintType() != 2) return E_UNEXPECTED;
    if (count != 2 && count != 3) return E_FAIL;
    if (!KyrCheckPointer(parents[0] && parents[1], "")) return E_UNEXPECTED;

    SideParent read[2];
    for (int i = 0; i < 2; ++i) ReadSideParent(*parents[i], read[i]);
    KyrDrwDimServices::GetCstAssocDataForDistanceDim(KyrISpecObject_var(handler.get()), read[0].record, read[1].record);
    const KyrUnicodeString storedSide(handler->GetConstraintAttribute(KyrCstAttr_Side));
    const KyrUnicodeString storedOrientation(handler->GetConstraintAttribute(KyrCstAttr_Orientation));

    if (storedSide == KyrUnicodeString(KyrCstVal_Side_Positive) ||
        storedSide == KyrUnicodeString(KyrCstVal_Side_Negative)) {
        const KyrMathPlane plane = KyrDrwDimSideMatchingPlane(mode, *parents[0], *parents[1], configuration);
        KyrAnn2DGeometry geometries[2];
        // A failure here returns before any SetAssociativity, so neither parent is changed.
        for (int i = 0; i < 2; ++i)
            if (!SideGeometry(*parents[i], read[i], plane, configuration, geometries[i])) return E_FAIL;

        KyrMathVector2D d(1.0, 0.0);
        if (mode == 2) {
            d = KyrMathVector2D(0.0, 1.0);
        } else if (mode == 4) {
            d = KyrMathVector2D(direction ? direction[0] : 0.0, direction ? direction[1] : 0.0);
        } else if (mode != 1 && !LineNormal(geometries[0], d) && !LineNormal(geometries[1], d)) {
            KyrMathPoint2D first, second;
            geometries[0].GetCarPoint(read[0].record, first);
            geometries[1].GetCarPoint(read[1].record, second);
            d = second - first;
            d.Normalize();
        }

        std::vector<KyrMathPoint2D> anchors[2];
        std::vector<KyrAnnAssociativity> records[2];
        for (int i = 0; i < 2; ++i) {
            // Perpendicular to d by default, replaced by the geometry's own normal when it is a
            // line. anchors[i] and records[i] are then read with the same index.
            KyrMathVector2D n(d.GetY(), -d.GetX());
            LineNormal(geometries[i], n);
            geometries[i].GetListOfAnchorPoint(0, n, anchors[i], records[i]);
        }

        const double t0 = GetAnnTolerance(0), t1 = GetAnnTolerance(1);
        const double measured[2] = {d.GetX(), d.GetY()};
        const bool firstIsPoint = geometries[0].GetGeometryType() == 1;
        const bool secondIsPoint = geometries[1].GetGeometryType() == 1;
        // A pair must come within t0 of the value to be chosen at all, while an error below t1
        // ends the search. The outer loop tests t1 against bestMatch, so t0 must not be smaller
        // than t1 or no pair would be tried.
        double bestMatch = t0, bestOther = t0;
        bool matched = false;
        int chosenI = -1, chosenJ = -1;
        for (size_t i = 0; i < anchors[0].size() && !(t1 > bestMatch); ++i) {
            if (!firstIsPoint && PassedOver(records[0][i], read[0].record)) continue;
            for (size_t j = 0; j < anchors[1].size(); ++j) {
                if (!secondIsPoint && PassedOver(records[1][j], read[1].record)) continue;
                KyrUnicodeString orientation, side;
                ComputeCstSide({&geometries[0], &geometries[1]}, {anchors[0][i], anchors[1][j]}, measured, orientation,
                               side);
                // The distance is measured along d, which must have unit length to compare with
                // value. For anchors (2, 0) and (8, 0), d = (1, 0) and value 6 the error is 0; for
                // (-2, 0) and (8, 0) it is 4.
                const double e = std::fabs(std::fabs((anchors[0][i] - anchors[1][j]).Dot(d)) - value);
                if (orientation == storedOrientation && side == storedSide) {
                    // Matching pairs have their own threshold, so one replaces an earlier fallback
                    // even with a larger error: with t0 = 0.1, a match at 0.05 beats a fallback at
                    // 0.01. On equal errors the later pair wins.
                    if (e <= bestMatch) {
                        matched = true;
                        bestMatch = e;
                        chosenI = int(i);
                        chosenJ = int(j);
                        if (e < t1) break;
                    }
                } else if (e <= bestOther && !matched) {
                    bestOther = e;
                    chosenI = int(i);
                    chosenJ = int(j);
                }
            }
        }
        // Still -1 when no pair came within t0; the records then keep their open codes.
        if (chosenI >= 0) {
            const KyrAnnAssociativity* chosen[2] = {&records[0][chosenI], &records[1][chosenJ]};
            for (int k = 0; k < 2; ++k) {
                // Only open values (side 3, point code 4) are filled in, so an explicit choice in
                // the record survives.
                if (read[k].record.GetInt(5) == 3) read[k].record.SetInt(5, chosen[k]->GetInt(5));
                if (read[k].record.GetInt(2) == 4) read[k].record.SetInt(2, chosen[k]->GetInt(2));
            }
        }
    }
    // Also reached without a stored side or a chosen pair, so the records read above are written
    // back in those cases too.
    for (int i = 0; i < 2; ++i) {
        if (!parents[i]) KyrFatalError("Parent", __FILE__, __LINE__);
        parents[i]->SetAssociativity(read[i].record);
    }
    return S_OK;
}
