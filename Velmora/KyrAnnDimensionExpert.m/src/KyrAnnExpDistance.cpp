/*
 * Builds the points of a linear dimension, either the length of one selection or the distance
 * between two, and rejects selections that cannot carry it. The mode held in _description steers
 * the work: 2 for a single selection, 0 otherwise, and 1 once two concentric circles of different
 * radii are recognised. Generate3D and Generate2D extend the base generation by cutting a line at
 * the limiting points; the 2D rules and Compute2DPoints read the resulting _geometries2D, so
 * generation has to come first. Compute2DPoints turns a measuring direction into anchors, a
 * positioning point and dimension line ends, stored in _description. The _associativities carry
 * the chosen end or side between these steps, written for a selection and read back for a parent.
 */
#include "KyrAnnExpDistance.h"

#include <cmath>
#include <vector>

#include "KyrAnn2DElement.h"
#include "KyrAnn3D2DSelection.h"
#include "KyrAnnLine.h"
#include "KyrAnnOperator3D2D.h"
#include "KyrAnnParent.h"
#include "KyrAnnSelection.h"
#include "KyrAnnWCyl.h"
#include "KyrCircle.h"
#include "KyrEdge.h"
#include "KyrFace.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"
#include "KyrMathLine2D.h"
#include "KyrMathTransformation.h"
#include "KyrMathTransformation2D.h"
#include "KyrMfTopoServices.h"

KyrCheckSource("Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpDistance");

namespace {
// The point where the line through a along u meets the line through b along v: false unless exactly one.
bool Meet(const KyrMathPoint2D& a, const KyrMathVector2D& u, const KyrMathPoint2D& b, const KyrMathVector2D& v,
          KyrMathPoint2D& point) {
    return KyrMathLine2D(a, u).Intersect(KyrMathLine2D(b, v), point) == 1;
}

// The origin is transformed as a point and the two directions as vectors, since a translation has
// to shift the plane without turning it.
KyrMathPlane Moved(const KyrMathPlane& plane, const KyrMathTransformation& transformation) {
    return KyrMathPlane(transformation * plane.GetOrigin(), transformation * KyrMathVector(plane.GetFirstDirection()),
                        transformation * KyrMathVector(plane.GetSecondDirection()));
}

// Kinds 3 and 4 are the ones read through AsCircle and AsEllipse, so they have a centre that can
// serve as an anchor. Kind 5 is also a curve but is handled separately.
bool IsConic(int kind) {
    return kind == 3 || kind == 4;
}

// A line of 3D geometry: a 3D element of 3D type 7, or of type 8 or 11 on a plane surface.
bool IsLineOf3D(const KyrAnnAnnotable& annotable) {
    KyrAnnType type{};
    KyrAnn3DType type3D{};
    // A query that fails counts as "not a line of 3D", so callers need no error path of their own.
    if (FAILED(annotable.GetType(type, 1)) || int(type) != 1 || FAILED(annotable.Get3DType(type3D))) return false;
    if (int(type3D) == 7) return true;
    KyrAnnSurfType surface{};
    return (int(type3D) == 8 || int(type3D) == 11) && SUCCEEDED(annotable.GetSurfType(surface)) && int(surface) == 1;
}

// The kind of the presentation context the annotable was selected in; 0 when it tells none.
int ContextKind(const KyrAnnAnnotable& annotable) {
    KyrIAnn2DPresentationContext* view = nullptr;
    if (const auto* selection = dynamic_cast<const KyrAnnSelection*>(&annotable))
        view = selection->GetView();
    else if (const auto* parent = dynamic_cast<const KyrAnnParent*>(&annotable))
        view = parent->GetView();
    // The 0 returned for a missing view or a failed query differs from the kind 3 that
    // CheckLocal2DRules looks for, so an unknown context does not trigger its refusal.
    int kind = 0;
    if (!view || FAILED(view->GetContextKind(kind))) return 0;
    return kind;
}
}  // namespace

KyrAnnExpDistance::KyrAnnExpDistance(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                                     double offset, KyrDimPositioningDomain domain, AnnPositioningMode mode,
                                     const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, offset, domain, mode, configuration) {
    // Called from the body because it reads _count, _annotables and _configuration, which the base
    // constructor has to set up first.
    TypeFromCount();
}

KyrAnnExpDistance::KyrAnnExpDistance(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                                     const KyrMathPoint2D& point, AnnPositioningMode mode,
                                     const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, point, mode, configuration) {
    TypeFromCount();
}

KyrAnnExpDistance::~KyrAnnExpDistance() = default;

// Chooses the initial mode that the generation and rule methods branch on. Compute2DPoints may
// later replace mode 0 by 1.
void KyrAnnExpDistance::TypeFromCount() {
    _description.SetMode(_count == 1 ? 2 : 0);
    if (_count != 1 || !_configuration.IsEffective(51700)) return;
    KyrAnnAnnotable* annotable = _annotables[0].get();
    if (!KyrCheckPointer(annotable, "selection 1")) return;
    // The length of a cylinder or cone face is computed from its 3D data.
    KyrAnnSurfType surface{};
    if (SUCCEEDED(annotable->GetSurfType(surface)) && (int(surface) == 2 || int(surface) == 3))
        annotable->SetCompute3DType(2);
}

// A point stored in _selectionPoints takes precedence over the one the selection itself holds. A
// parent therefore has a pick only when a point was stored for it. Generate3D does not go through
// here: it compares the selection's own point in the plane given by PlaneSeenBy.
bool KyrAnnExpDistance::Pick(int i, KyrMathPoint2D& point) const {
    if (_selectionPoints[i]) {
        point = *_selectionPoints[i];
        return true;
    }
    const auto* selection = dynamic_cast<const KyrAnnSelection*>(_annotables[i].get());
    return selection && SUCCEEDED(selection->GetPoint(point));
}

// Extension directions, and the measuring direction in Compute2DPoints, pass through here so that
// they follow the one convention _configuration selects. A direction that skips this step could
// disagree with the others about which side is which.
KyrMathVector2D KyrAnnExpDistance::Orient(const KyrMathVector2D& vector) const {
    return KyrAnnMathServices::AnnOrientNormal(vector, _configuration);
}

// The length of a cylinder face: the face must be bounded at both ends of its axis by circles of its radius.
HRESULT KyrAnnExpDistance::CheckLocalRules() {
    if (_count != 1) return S_OK;
    const auto* selection = dynamic_cast<const KyrAnn3D2DSelection*>(_annotables[0].get());
    if (!selection) return S_OK;
    KyrAnnSurfType surface{};
    // surface starts at zero, so if this query fails the test for kind 2 below is false and the
    // rule simply does not apply.
    selection->GetSurfType(surface);
    KyrBaseUnknown_var geometry, canonical;
    selection->GetGeometry(geometry, -1);
    const KyrFace_var face(geometry);
    selection->GetCanonicalGeometry(canonical, -1, 1);
    if (canonical || int(surface) != 2 || !face) return S_OK;

    KyrListValKyrBaseUnknown_var faces;
    if (FAILED(selection->GetListOfFaces(faces))) {
        // Without a list of faces, the selected face alone is the set whose boundary is examined.
        faces = KyrListValKyrBaseUnknown_var();
        faces.Append(KyrBaseUnknown_var(face.get()));
    }
    if (!KyrCheckBool(faces.Size() > 0, "faces")) return E_UNEXPECTED;

    const KyrAnnWCyl cylinder(_viewPlane, *selection);
    KyrAnnLine axis;
    if (FAILED(cylinder.GetAxisLine(axis))) return E_FAIL;
    const double radius = cylinder.GetRadius(), t1 = Tolerance(1);

    KyrListValKyrBaseUnknown_var edges;
    // Working on the boundary of the whole set leaves out edges shared by neighbouring faces,
    // which say nothing about where the cylinder ends.
    KyrMfTopoServices::GetBoundaryCells(faces, edges);
    if (!KyrCheckBool(edges.Size() > 0, "boundary edges")) return E_UNEXPECTED;
    bool start = false, end = false;
    // The list counts from 1. An end may be made of several arcs with the same centre; the first
    // one found is enough.
    for (int i = 1; i <= edges.Size(); ++i) {
        const KyrEdge_var edge(edges[i]);
        if (!KyrCheckPointer(edge.get(), "NULL handler")) return E_UNEXPECTED;
        KyrBaseUnknown_var curve;
        edge->GetCurve(curve);
        if (!KyrCheckPointer(curve.get(), "")) return E_UNEXPECTED;
        const KyrCircle_var circle(curve);
        // Edges that are not circles, such as the straight sides of a partial cylinder, are passed
        // over rather than refused. A cylinder cut obliquely has an ellipse at that end, so no
        // circle is found there and the method ends in E_FAIL.
        if (!circle || std::fabs(radius - circle->GetRadius()) >= t1) continue;
        const KyrMathPoint centre = circle->GetCenter();
        if ((centre - axis.GetStartPoint()).Norm() < t1)
            start = true;
        else if ((centre - axis.GetEndPoint()).Norm() < t1)
            end = true;
        if (start && end) return S_OK;
    }
    return E_FAIL;
}

// A partial length measured in 3D: the 3D line relimited by the limiting points (with one, up to the end kept).
HRESULT KyrAnnExpDistance::Generate3D() {
    const HRESULT base = KyrAnnExpert::Generate3D();
    if (FAILED(base)) return base;
    // Measuring mode 5 is cut here and the other modes in Generate2D, so the limiting points are
    // applied in only one of the two methods. When nothing is to be cut, the base result is passed
    // on unchanged.
    if (!_limitingPoints || _description.GetMode() != 2 || _measuringMode != 5) return base;
    if (!KyrCheckPointer(_geometries3D[0].GetGeometryType() != 0 ? &_geometries3D[0] : nullptr, "3D curve"))
        return E_UNEXPECTED;
    // A missing curve gives E_UNEXPECTED above, while a curve that exists but is not a line gives
    // E_FAIL: the first is an internal inconsistency, the second a selection that cannot be
    // limited.
    if (_geometries3D[0].GetGeometryType() != 2) return E_FAIL;
    const std::vector<KyrMathPoint>& ends = _geometries3D[0].GetPoints();
    if (!KyrCheckPointer(ends.size() >= 2 ? &ends : nullptr, "3D line")) return E_UNEXPECTED;

    KyrMathPoint first, second;
    HRESULT hr = E_FAIL;
    if (_limitingPoints->GetNbOfLimitingPoints() == 2) {
        if (!KyrCheckBool(SUCCEEDED(_limitingPoints->GetFirstLimitingPoint3D(first)) &&
                              SUCCEEDED(_limitingPoints->GetSecondLimitingPoint3D(second)),
                          "limiting points"))
            return E_UNEXPECTED;
        hr = _geometries3D[0].Relimit(first, second, 1);
    } else {
        if (!KyrCheckBool(SUCCEEDED(_limitingPoints->GetFirstLimitingPoint3D(first)), "limiting point"))
            return E_UNEXPECTED;
        const KyrAnnAnnotable* annotable = _annotables[0].get();
        if (!KyrCheckPointer(annotable, "selection 1")) return E_UNEXPECTED;
        // Copies, so that Relimit receives points that do not depend on the geometry it is
        // changing.
        const KyrMathPoint start = ends[0], end = ends[1];
        bool keepEnd = false;
        if (const auto* selection = dynamic_cast<const KyrAnnSelection*>(annotable)) {
            // The end nearer to the pick as the selection's view shows the line (the start on a tie).
            const KyrMathPlane plane = PlaneSeenBy(*annotable);
            KyrMathPoint2D pick;
            selection->GetPoint(pick);
            keepEnd = pick.DistanceTo(plane.To2D(end)) < pick.DistanceTo(plane.To2D(start));
            // Slot 2 keeps the choice, 1 for the end and 0 for the start, so that the parent
            // branch below can repeat it without a pick.
            _associativities[0].SetInt(2, keepEnd ? 1 : 0);
        } else if (dynamic_cast<const KyrAnnParent*>(annotable)) {
            const int code = _associativities[0].GetInt(2);
            // The outcome of the check is not used to leave the method: a code other than 1 keeps
            // the start.
            KyrCheckBool(code == 0 || code == 1, "point code");
            keepEnd = code == 1;
        }
        hr = _geometries3D[0].Relimit(first, keepEnd ? end : start, 1);
    }
    if (!KyrCheckPointer(_operators[0].get(), "operator")) return E_UNEXPECTED;
    // The operator receives the shortened line only after a successful cut; otherwise it keeps the
    // geometry it had.
    if (SUCCEEDED(hr)) _operators[0]->UpdateGeom3D(_geometries3D[0]);
    return hr;
}

// The view plane, carried back by the inverses of the annotable's aligned and assembly transformations when it
// has them.
KyrMathPlane KyrAnnExpDistance::PlaneSeenBy(const KyrAnnAnnotable& annotable) const {
    KyrMathPlane plane = _viewPlane;
    KyrMathTransformation aligned, assembly;
    // With an aligned transformation the plane carried back is _workingPlane, not _viewPlane. The
    // assembly inverse is then applied to that result, so the two steps cannot be exchanged.
    if (SUCCEEDED(annotable.GetAlignedTransfo(aligned))) plane = Moved(_workingPlane, aligned.Inverse());
    if (SUCCEEDED(annotable.GetAssemblyTransfo(assembly))) plane = Moved(plane, assembly.Inverse());
    return plane;
}

HRESULT KyrAnnExpDistance::Generate2D() {
    const HRESULT base = KyrAnnExpert::Generate2D();
    if (FAILED(base)) return base;
    // Counterpart of the test in Generate3D: measuring mode 5 has already been cut in 3D and must
    // not be cut again here.
    if (!_limitingPoints || _description.GetMode() != 2 || _measuringMode == 5) return base;
    if (_geometries2D[0].GetGeometryType() != 2) return E_FAIL;
    const KyrAnnLine2D* line = _geometries2D[0].AsLine();
    if (!KyrCheckPointer(line, "line")) return E_UNEXPECTED;

    KyrMathPoint2D first, second;
    if (_limitingPoints->GetNbOfLimitingPoints() == 2) {
        if (!KyrCheckBool(SUCCEEDED(_limitingPoints->GetFirstLimitingPoint2D(first)) &&
                              SUCCEEDED(_limitingPoints->GetSecondLimitingPoint2D(second)),
                          "limiting points"))
            return E_UNEXPECTED;
        return _geometries2D[0].Relimit(first, second, 1);
    }
    if (!KyrCheckBool(SUCCEEDED(_limitingPoints->GetFirstLimitingPoint2D(first)), "limiting point"))
        return E_UNEXPECTED;

    // The end kept: the one nearer to the pick (the start on a tie), or the one the record codes.
    const KyrAnnAnnotable* annotable = _annotables[0].get();
    if (!KyrCheckPointer(annotable, "selection 1")) return E_UNEXPECTED;
    const KyrMathPoint2D start = line->GetStart(), end = line->GetEnd();
    bool keepEnd = false;
    if (dynamic_cast<const KyrAnnSelection*>(annotable)) {
        KyrMathPoint2D pick;
        Pick(0, pick);
        // For a line from (0,0) to (10,0) and a pick at (9,1), the distances are about 1.41 to the
        // end and 9.06 to the start, so the end is kept and 1 is recorded. The strict comparison
        // gives a tie to the start.
        keepEnd = pick.DistanceTo(end) < pick.DistanceTo(start);
        _associativities[0].SetInt(2, keepEnd ? 1 : 0);
    } else if (dynamic_cast<const KyrAnnParent*>(annotable)) {
        const int code = _associativities[0].GetInt(2);
        KyrCheckBool(code == 0 || code == 1, "point code");
        keepEnd = code == 1;
    }
    return _geometries2D[0].Relimit(first, keepEnd ? end : start, 1);
}

// Checks the generated 2D geometries against the mode and the measuring mode. It accepts only
// modes 0 and 2, so it has to run before Compute2DPoints, which can set mode 1.
HRESULT KyrAnnExpDistance::CheckLocal2DRules() {
    const int type = _description.GetMode();
    const double t1 = Tolerance(1);
    if (type == 2) {
        if (!KyrCheckBool(_count == 1 || _count == 3, "length selections")) return E_UNEXPECTED;
        const int kind = _geometries2D[0].GetGeometryType();
        if (kind == 3 || kind == 4 || kind == 5) return S_OK;
        if (kind != 2) return E_FAIL;
        const KyrAnnLine2D* line = _geometries2D[0].AsLine();
        if (!KyrCheckPointer(line, "line")) return E_UNEXPECTED;
        // A length needs a line with characteristics 0. The values 1 and 2, which Compute2DPoints
        // handles by forcing an anchor, are refused here.
        return line->GetCharacteristics() == 0 ? S_OK : E_FAIL;
    }
    if (type != 0) return E_FAIL;
    if (!KyrCheckBool(_count == 2, "distance selections")) return E_UNEXPECTED;
    const KyrAnnLine2D* lines[2] = {nullptr, nullptr};
    bool lines3D[2] = {false, false}, unsheeted[2] = {false, false};
    for (int i = 0; i < 2; ++i) {
        const KyrAnnAnnotable* annotable = _annotables[i].get();
        if (_geometries2D[i].GetGeometryType() == 2) {
            lines[i] = _geometries2D[i].AsLine();
            if (!KyrCheckPointer(lines[i], "line")) return E_UNEXPECTED;
            lines3D[i] = annotable && IsLineOf3D(*annotable);
            // A line that is not 3D geometry needs no context and may even have a null annotable.
            // Non-linear geometries and 3D lines go on to the context lookup, where the annotable
            // is required.
            if (!lines3D[i]) continue;
        }
        if (!KyrCheckPointer(annotable, "selection")) return E_UNEXPECTED;
        unsheeted[i] = ContextKind(*annotable) == 3;
    }
    // Positioning mode 2 makes the second selection the reference; other values make it the first.
    // The crossing test below treats the two sides differently.
    const int reference = _positioningMode == 2 ? 1 : 0, other = 1 - reference;
    if (_measuringMode == 1 || _measuringMode == 2 || _measuringMode == 4) {
        // With a fixed measuring direction, a line of characteristics 2 must be perpendicular to
        // it. Measuring along (1,0), a line along (0,1) gives a dot product of 0 and passes, while
        // one along (0.6,0.8) gives 0.6 and is refused unless the tolerance is larger.
        const KyrMathVector2D fixed = _measuringMode == 1   ? KyrMathVector2D(1.0, 0.0)
                                      : _measuringMode == 2 ? KyrMathVector2D(0.0, 1.0)
                                                            : KyrMathVector2D(_measuringDirection[0],
                                                                              _measuringDirection[1]);
        bool refused = false;
        for (int i : {reference, other})
            if (lines[i] && lines[i]->GetCharacteristics() == 2 &&
                std::fabs(lines[i]->GetDirection().Dot(fixed)) >= t1)
                refused = true;
        return refused ? E_FAIL : S_OK;
    }
    // Two parallel lines have a cross product near 0 and skip this block. For crossing lines only
    // the side that is not the reference is refused for characteristics 2.
    if ((_measuringMode == 3 || _measuringMode == 5) && lines[0] && lines[1] &&
        std::fabs(lines[0]->GetDirection().Cross(lines[1]->GetDirection())) >= t1) {
        if (lines[other]->GetCharacteristics() == 2) return E_FAIL;
        // Crossing lines of which one comes from 3D, seen in a view outside any sheet.
        if (_configuration.IsEffective(62115) && (unsheeted[0] || unsheeted[1]) && (lines3D[0] || lines3D[1]))
            return E_FAIL;
    }
    return S_OK;
}

// Returns the direction along which the distance is measured. Modes 1, 2 and 4 fix it outright;
// modes 3 and 5 derive it from the geometries. With flag 0 a selection contributes its pick, with
// flag 1 the point recorded in its associativity, so flag 1 is useful only after
// ComputeAnchorPoints has filled the records.
HRESULT KyrAnnExpDistance::GetMeasureDirection(KyrMathVector2D& direction, int flag) {
    switch (_measuringMode) {
        case 1: direction = KyrMathVector2D(1.0, 0.0); return S_OK;
        case 2: direction = KyrMathVector2D(0.0, 1.0); return S_OK;
        case 4: direction = KyrMathVector2D(_measuringDirection[0], _measuringDirection[1]); return S_OK;
        case 3:
        case 5: break;
        default: return E_FAIL;
    }
    const int type = _description.GetMode();
    KyrMathVector2D n;
    // The first geometry that yields a normal decides; the second is asked only if the first
    // fails, and the points are used only if both do.
    if (FAILED(_geometries2D[0].GetNormal(type, n)) && (_count < 2 || FAILED(_geometries2D[1].GetNormal(type, n)))) {
        // The normal of the line through the characteristic points of the selections.
        KyrMathPoint2D points[2];
        bool none = false;
        for (int i = 0; i < _count && i < 2; ++i) {
            const KyrAnnAnnotable* annotable = _annotables[i].get();
            if (!annotable) return E_FAIL;
            HRESULT hr = S_OK;
            const auto* selection = dynamic_cast<const KyrAnnSelection*>(annotable);
            if (!selection || flag) {
                hr = _geometries2D[i].GetCarPoint(_associativities[i], points[i]);
            } else {
                KyrAnnInfo info{};
                selection->GetInfo(info);
                // A conic selected with info 1 is asked for its characteristic point without a
                // pick, in line with ComputeAnchorPoints, which anchors such a selection at the
                // centre when there are two.
                const bool centre = IsConic(_geometries2D[i].GetGeometryType()) && int(info) == 1;
                KyrMathPoint2D pick;
                const bool picked = !centre && Pick(i, pick);
                hr = _geometries2D[i].GetCarPoint(picked ? &pick : nullptr, points[i]);
            }
            // S_FALSE from one geometry is enough to give up the line through the points, and a
            // null direction results.
            if (hr == S_FALSE) none = true;
        }
        // For points (0,0) and (3,4) this gives n = (-4,3), and the quarter turn below makes the
        // direction (-3,-4), parallel to the line joining them. Its length is the distance between
        // the points, not 1.
        n = none ? KyrMathVector2D()
                 : KyrMathVector2D(points[0].GetY() - points[1].GetY(), points[1].GetX() - points[0].GetX());
    }
    // Nearly coincident points would give a direction made of rounding noise, so it is reduced to
    // the null vector. The method still returns S_OK: success does not guarantee a usable
    // direction.
    if (n.Norm() < Tolerance(1)) n = KyrMathVector2D();
    direction = KyrMathVector2D(-n.GetY(), n.GetX());
    return S_OK;
}

// Finds one anchor per selection, or both anchors from a single one, by the pick for a selection
// and by the recorded codes for a parent. Passing the associativity along with a pick lets the
// choice be recorded for later steps.
HRESULT KyrAnnExpDistance::ComputeAnchorPoints(const KyrMathVector2D* extension, KyrMathPoint2D* anchors) {
    if (!extension || !anchors) return E_FAIL;
    const int type = _description.GetMode();
    const int kind1 = _geometries2D[0].GetGeometryType();
    const int kind2 = _count >= 2 ? int(_geometries2D[1].GetGeometryType()) : 0;
    const bool curves = (kind1 == 5 || kind2 == 5) && (_measuringMode == 3 || _measuringMode == 5);
    for (int i = 0; i < _count && i < 2; ++i) {
        const KyrAnnAnnotable* annotable = _annotables[i].get();
        if (!annotable) return S_OK;
        const int kind = _geometries2D[i].GetGeometryType();
        const KyrMathVector2D* direction = extension;
        // Without a line among the selections, a geometry of kind 5 gets no extension direction in
        // modes 3 and 5, where the measuring direction itself comes from the geometries. A line on
        // either side restores it.
        if (curves && kind == 5 && (_count == 1 || (kind1 != 2 && kind2 != 2))) direction = nullptr;
        // A single selection has to supply both ends of the length, so its second anchor is
        // requested in the same call.
        KyrMathPoint2D* second = _count == 1 ? &anchors[1] : nullptr;
        HRESULT hr = E_FAIL;
        if (const auto* selection = dynamic_cast<const KyrAnnSelection*>(annotable)) {
            KyrAnnInfo info{};
            selection->GetInfo(info);
            if (IsConic(kind) && int(info) == 1 && _count >= 2) {
                const KyrAnn2DElement* element = _geometries2D[i].GetElement();
                const KyrAnnCircle2D* circle = _geometries2D[i].AsCircle();
                const KyrAnnEllipse2D* ellipse = _geometries2D[i].AsEllipse();
                if (!KyrCheckPointer(element && (circle || ellipse) ? element : nullptr, "conic"))
                    return E_UNEXPECTED;
                anchors[i] = circle ? circle->GetCenter() : ellipse->GetCenter();
                // Code 7 in slot 2 marks the centre as the anchor, since GetAnchorPoint, which
                // would otherwise receive the associativity, is bypassed here.
                _associativities[i].SetInt(2, 7);
                continue;
            }
            KyrMathPoint2D pick;
            Pick(i, pick);
            hr = _geometries2D[i].GetAnchorPoint(type, pick, direction, anchors[i], _associativities[i], nullptr,
                                                 second);
        } else if (dynamic_cast<const KyrAnnParent*>(annotable)) {
            hr = _geometries2D[i].GetAnchorPoint(type, _associativities[i], direction, anchors[i], nullptr, second);
            // A parent whose record codes no anchor is anchored as picked where it was indicated.
            KyrMathPoint2D indicated;
            if (FAILED(hr) && _selectionPoints[i] && Pick(i, indicated))
                hr = _geometries2D[i].GetAnchorPoint(type, indicated, direction, anchors[i], _associativities[i],
                                                     nullptr, second);
        }
        if (FAILED(hr)) return E_FAIL;
    }
    return S_OK;
}

// Moves the anchors of lines once the positioning point is known, and for a slanted dimension
// searches for line ends that face each other across the extension direction. The anchors must
// already hold the values from ComputeAnchorPoints, because sides that are not lines keep them.
HRESULT KyrAnnExpDistance::AdjustLineAnchors(const KyrMathPoint2D* point, const KyrMathVector2D* extension,
                                             KyrMathPoint2D* anchors) {
    if (_description.GetMode() != 0 || _count != 2) return E_UNEXPECTED;
    if (!point || !extension || !anchors) return E_FAIL;
    const double square = Tolerance(1) * Tolerance(1);
    for (int i = 0; i < 2; ++i) {
        if (_geometries2D[i].GetGeometryType() != 2) continue;
        const KyrAnnLine2D* line = _geometries2D[i].AsLine();
        if (!KyrCheckPointer(line, "line")) return E_UNEXPECTED;
        // Only a line parallel to the extension direction is anchored again at the point: sliding
        // along it leaves the measured distance unchanged. The call works on a copy of the
        // associativity rather than on the record itself.
        if (std::fabs(line->GetDirection().Cross(*extension)) < square) {
            KyrAnnAssociativity scratch = _associativities[i];
            _geometries2D[i].GetAnchorPoint(0, *point, extension, anchors[i], scratch);
        }
    }
    if (_slantAngle == 0.0 || Orthogonal(anchors[1] - anchors[0], *extension)) return S_OK;

    // A slanted dimension: the pair of line ends whose anchors lie across the extension direction, the first such
    // pair without a positioning point, else the one whose first anchor is nearest to it.
    const int saved[2] = {_associativities[0].GetInt(2), _associativities[1].GetInt(2)};
    int best[2] = {saved[0], saved[1]};
    double bestDistance = Tolerance(0);
    bool found = false;
    // Each pair holds the end codes of the first and second selection. If one side is not a line
    // its code is ignored, so some trials repeat; the strict distance comparison below then keeps
    // the earlier one.
    const int trials[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const auto& trial : trials) {
        // Each trial starts from the current anchors, so a rejected pair leaves nothing behind.
        KyrMathPoint2D tried[2] = {anchors[0], anchors[1]};
        SetLineCodes(trial);
        RecordAnchors(extension, tried);
        // With an extension direction of (0,1), anchors that differ by (5,0) qualify, while a
        // difference of (5,2) does not.
        if (!Orthogonal(tried[1] - tried[0], *extension)) continue;
        if (!_positioningPoint) {
            best[0] = trial[0];
            best[1] = trial[1];
            found = true;
            break;
        }
        const double distance = tried[0].DistanceTo(*_positioningPoint);
        // The search starts at Tolerance(0), so a pair that is not closer to the positioning point
        // than that is not taken, even if it lies across the extension direction.
        if (distance < bestDistance) {
            bestDistance = distance;
            best[0] = trial[0];
            best[1] = trial[1];
            found = true;
        }
    }
    // The loop leaves the codes of its last trial in the records. Setting them again and
    // recomputing the anchors brings records and anchors back into agreement, whether or not a
    // pair was found.
    SetLineCodes(found ? best : saved);
    RecordAnchors(extension, anchors);
    return found ? S_OK : E_FAIL;
}

bool KyrAnnExpDistance::Orthogonal(const KyrMathVector2D& u, const KyrMathVector2D& v) const {
    return u.IsOrthogonal(v, Tolerance(1)) != 0;
}

void KyrAnnExpDistance::SetLineCodes(const int codes[2]) {
    for (int i = 0; i < 2; ++i)
        if (_geometries2D[i].GetGeometryType() == 2) _associativities[i].SetInt(2, codes[i]);
}

// Recomputes the anchors of lines from the codes already in the associativities, so SetLineCodes
// must come first. Anchors of other geometries are left as passed in.
void KyrAnnExpDistance::RecordAnchors(const KyrMathVector2D* extension, KyrMathPoint2D* anchors) {
    for (int i = 0; i < 2; ++i)
        if (_geometries2D[i].GetGeometryType() == 2)
            _geometries2D[i].GetAnchorPoint(0, _associativities[i], extension, anchors[i]);
}

// S_OK means yes and E_FAIL means no; another failure code is a real error, and Compute2DPoints
// relies on that difference. Concentric circles whose radii agree within tolerance are answered no
// and follow the ordinary path.
HRESULT KyrAnnExpDistance::IsConcentricWithDifferentRadii() {
    if (_count != 2 || _geometries2D[0].GetGeometryType() != 3 || _geometries2D[1].GetGeometryType() != 3)
        return E_FAIL;
    const KyrAnnCircle2D* first = _geometries2D[0].AsCircle();
    const KyrAnnCircle2D* second = _geometries2D[1].AsCircle();
    if (!KyrCheckPointer(first && second ? first : nullptr, "circle")) return E_UNEXPECTED;
    const double t1 = Tolerance(1);
    return first->GetCenter().DistanceTo(second->GetCenter()) < t1 &&
                   std::fabs(first->GetRadius() - second->GetRadius()) >= t1
               ? S_OK
               : E_FAIL;
}

// Places both anchors on one ray from the common centre, so that their distance is the difference
// of the radii. It expects two geometries of kind 3, as established by
// IsConcentricWithDifferentRadii.
HRESULT KyrAnnExpDistance::ComputeConcentricPoints() {
    if (_measuringMode == 5) return E_FAIL;
    const KyrAnnCircle2D* circles[2] = {_geometries2D[0].AsCircle(), _geometries2D[1].AsCircle()};
    if (!KyrCheckPointer(circles[0] && circles[1] ? circles[0] : nullptr, "circle")) return E_UNEXPECTED;
    const KyrMathPoint2D centre = circles[0]->GetCenter();
    const double r1 = circles[0]->GetRadius(), r2 = circles[1]->GetRadius();
    const double t1 = Tolerance(1);
    const bool newer = _configuration.IsEffective(51500) != 0;

    // The direction across the circles.
    KyrMathVector2D d(1.0, 0.0);
    if (_measuringMode == 2) {
        d = KyrMathVector2D(0.0, 1.0);
    } else if (_measuringMode == 3 && (!circles[0]->IsClosed() || !circles[1]->IsClosed())) {
        // The middle of the shorter arc.
        const double length0 = std::fabs(circles[0]->GetAngle()) * r1, length1 = std::fabs(circles[1]->GetAngle()) * r2;
        const KyrAnnCircle2D* arc = length1 < length0 ? circles[1] : circles[0];
        // Turning the start point by half the signed angle stays on the arc: a quarter arc
        // starting at 0 degrees gives the direction at 45 degrees.
        const KyrMathPoint2D middle =
            KyrMathTransformation2D::Rotation(arc->GetAngle() / 2.0, centre) * arc->GetStartPoint();
        d = KyrMathDirection2D(middle - centre);
    } else if (_measuringMode == 4) {
        d = KyrMathVector2D(_measuringDirection[0], _measuringDirection[1]);
    }
    // Opposite directions are brought to one representative: (-1,0) becomes (1,0) and (0,-1)
    // becomes (0,1). The codes 8 and 9 below are relative to d, so its sign has to be
    // reproducible.
    if (newer && (d.GetX() < 0.0 || (std::fabs(d.GetX()) < t1 && d.GetY() < 0.0))) d = -d;

    const KyrAnnAnnotable* first = _annotables[0].get();
    if (!KyrCheckPointer(first, "selection 1")) return E_UNEXPECTED;
    KyrMathPoint2D a1, a2, q;
    KyrMathVector2D n;
    bool onCircles = false;
    // The second pass tries the opposite ray. It is reached only in measuring modes 1 and 2,
    // because onCircles cannot become false in the others.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt == 1) d = -d;
        // The anchors on the side of the pick, or of the records.
        n = Orient(KyrMathVector2D(-d.GetY(), d.GetX()));
        a1 = centre + d * r1;
        a2 = centre + d * r2;
        if (dynamic_cast<const KyrAnnSelection*>(first)) {
            KyrMathPoint2D pick;
            Pick(0, pick);
            const bool far = pick.DistanceTo(centre - d * r1) < pick.DistanceTo(a1);
            if (far) {
                a1 = centre - d * r1;
                a2 = centre - d * r2;
            }
            // Code 8 stands for the side against d and 9 for the side along it. Both records get
            // the same code, since the two anchors share one ray.
            _associativities[0].SetInt(2, far ? 8 : 9);
            _associativities[1].SetInt(2, far ? 8 : 9);
        } else if (newer && _associativities[0].GetInt(2) == 8 && _associativities[1].GetInt(2) == 8) {
            a1 = centre - d * r1;
            a2 = centre - d * r2;
        }

        // The positioning point.
        HRESULT hr = S_OK;
        int domain = _positioningDomain;
        const KyrAnnPoint2D at(_positioningMode == 2 ? circles[1]->GetCenter() : centre, _configuration);
        const KyrAnn2DGeometry& geometry = _geometries2D[_positioningMode == 2 ? 1 : 0];
        // A given point yields the positioning domain, which is stored back. Without one, the
        // point is derived from the offset and the domain.
        if (_positioningPoint) {
            q = *_positioningPoint;
            hr = newer ? at.GetPositioningData(0, q, n, _associativities[0], _offset, domain)
                       : geometry.GetPositioningData(0, q, n, _associativities[0], _offset, domain);
            _positioningDomain = KyrDimPositioningDomain(domain);
        } else {
            hr = newer ? at.GetRefPoint(0, a1, n, _offset, domain, _associativities[0], q)
                       : geometry.GetRefPoint(0, a1, n, _offset, domain, _associativities[0], q);
        }
        if (FAILED(hr)) return E_FAIL;

        onCircles = true;
        if (_measuringMode == 1 || _measuringMode == 2) {
            for (const KyrMathPoint2D* a : {&a1, &a2})
                if (!circles[0]->IsIncluded(*a, 1) && !circles[1]->IsIncluded(*a, 1)) onCircles = false;
        }
        if (onCircles) break;
    }

    _computedPositioningPoint = q;
    _description.SetPoint(4, a1);
    _description.SetPoint(5, a2);
    const KyrMathLine2D across1(a1, n), across2(a2, n);
    // With the centre at (0,0), radii 10 and 25, d = (1,0) and q = (0,30), the anchors are (10,0)
    // and (25,0) and the projections (10,30) and (25,30), which gives a dimension of 15.
    _description.SetPoint(1, across1.Project(q));
    _description.SetPoint(2, across2.Project(q));
    // The points are written to the description before this verdict, so they are present even when
    // E_FAIL is returned.
    return onCircles ? S_OK : E_FAIL;
}

// Runs the whole 2D computation in a fixed order, each step using the previous ones: directions,
// anchors, positioning point, slant, then the ends of the dimension line. Concentric circles leave
// early with mode 1 and their own computation.
HRESULT KyrAnnExpDistance::Compute2DPoints() {
    // 1. Forced anchors of lines.
    const KyrMathPoint2D* forced[2] = {nullptr, nullptr};
    // Storage for the points that forced refers to; it has to live as long as those pointers,
    // until step 9.
    KyrMathPoint2D forcedPoints[2];
    for (int i = 0; i < _count && i < 2; ++i) {
        if (!KyrCheckPointer(_annotables[i].get(), "selection")) return E_UNEXPECTED;
        if (_geometries2D[i].GetGeometryType() != 2) continue;
        const KyrAnnLine2D* line = _geometries2D[i].AsLine();
        if (!KyrCheckPointer(line, "line")) return E_UNEXPECTED;
        if (line->GetCharacteristics() == 2) {
            forcedPoints[i] = line->GetOriginPoint();
            forced[i] = &forcedPoints[i];
        } else if (line->GetCharacteristics() == 1 && _configuration.IsEffective(52000)) {
            // The first end whose point characteristic is 0 is taken, the start before the end. If
            // neither qualifies, nothing is forced.
            if (line->GetPointCharacteristics(0) == 0) {
                forcedPoints[i] = line->GetStart();
                forced[i] = &forcedPoints[i];
            } else if (line->GetPointCharacteristics(1) == 0) {
                forcedPoints[i] = line->GetEnd();
                forced[i] = &forcedPoints[i];
            }
        }
    }

    // 2. Concentric circles of different radii: an offset distance.
    const HRESULT concentric = IsConcentricWithDifferentRadii();
    if (FAILED(concentric) && concentric != E_FAIL) return concentric;
    if (concentric == S_OK) {
        _description.SetMode(1);
        return FAILED(ComputeConcentricPoints()) ? E_FAIL : S_OK;
    }

    // 3. Directions.
    KyrMathVector2D d;
    if (FAILED(GetMeasureDirection(d, 0))) return E_FAIL;
    // The extension direction is the measuring direction turned by a quarter: d = (1,0) gives
    // (0,-1) before orientation.
    KyrMathVector2D l = Orient(KyrMathVector2D(d.GetY(), -d.GetX()));
    d = Orient(d);
    const bool givenExtension = _extLineDirection.has_value();
    KyrMathVector2D e = givenExtension ? KyrMathVector2D((*_extLineDirection)[0], (*_extLineDirection)[1]) : l;
    e = Orient(e);

    // 4. Anchors.
    KyrMathPoint2D anchors[2];
    if (FAILED(ComputeAnchorPoints(&e, anchors))) return E_FAIL;
    if ((_measuringMode == 3 || _measuringMode == 5) && !givenExtension) {
        // The first direction came from the picks. The anchors are now recorded, so it is derived
        // again from the recorded points. A given extension direction skips this and keeps the
        // first result.
        if (FAILED(GetMeasureDirection(d, 1))) return E_FAIL;
        l = Orient(KyrMathVector2D(d.GetY(), -d.GetX()));
        d = Orient(d);
        e = Orient(l);
    }

    // 5, 6. The positioning point.
    const int type = _description.GetMode();
    const bool withLine = type == 0 && _count >= 2 &&
                          (_geometries2D[0].GetGeometryType() == 2 || _geometries2D[1].GetGeometryType() == 2);
    KyrMathPoint2D p;
    if (_positioningPoint) {
        p = *_positioningPoint;
        const double square = Tolerance(1) * Tolerance(1);
        KyrMathPoint2D moved;
        // If the extension direction is not perpendicular to d, the point slides along the
        // dimension line onto the first extension line. With the first anchor at (0,0), e =
        // (0.6,0.8), d = (1,0) and p = (10,4), it becomes (3,4).
        if (std::fabs(e.Dot(d)) > square && Meet(anchors[0], e, p, d, moved)) p = moved;
        if (withLine) AdjustLineAnchors(&p, &e, anchors);
        int which = 0;
        if (_positioningMode == 2)
            which = 1;
        else if (_positioningMode != 0 && _positioningMode != 1)
            return E_FAIL;
        int domain = _positioningDomain;
        if (FAILED(_geometries2D[which].GetPositioningData(type, p, e, _associativities[which], _offset, domain)))
            return E_FAIL;
        _positioningDomain = KyrDimPositioningDomain(domain);
    } else {
        const int reference = _positioningMode == 2 ? 1 : 0;
        const KyrAnnLine2D* line = _geometries2D[reference].AsLine();
        if (line && line->GetCharacteristics() == 2 && _positioningDomain == 1)
            _positioningMode = AnnPositioningMode(_positioningMode == 2 ? 1 : 2);
        int which = 0;
        if (_positioningMode == 2)
            which = 1;
        else if (_positioningMode != 0 && _positioningMode != 1)
            return E_FAIL;
        if (FAILED(_geometries2D[which].GetRefPoint(type, anchors[which], e, _offset, _positioningDomain,
                                                     _associativities[which], p)))
            return E_FAIL;
        // Comes after GetRefPoint here because p is its result; with a given positioning point,
        // the adjustment can precede the positioning data.
        if (withLine) AdjustLineAnchors(&p, &e, anchors);
    }

    // 7. The computed positioning point.
    _computedPositioningPoint = p;

    // 8. Slant.
    if (_slantAngle != 0.0) {
        // The angle is in degrees and turns l, not e, so a slant replaces a given extension
        // direction. For l = (0,1) and 30 degrees the result before orientation is about
        // (-0.5,0.866). The anchors and p were found with the direction before the slant.
        const double a = _slantAngle / 180.0 * KyrPI;
        e = Orient(KyrMathVector2D(std::cos(a) * l.GetX() - std::sin(a) * l.GetY(),
                                   std::cos(a) * l.GetY() + std::sin(a) * l.GetX()));
    }

    // 9. Anchors, forced where the lines say so.
    KyrMathPoint2D p4 = forced[0] ? *forced[0] : anchors[0];
    KyrMathPoint2D p5 = _count > 1 && forced[1] ? *forced[1] : anchors[1];
    _description.SetPoint(4, p4);
    _description.SetPoint(5, p5);

    // 10. The ends of the dimension line.
    KyrMathPoint2D p1, p2;
    // Each end is where the extension line through an anchor crosses the dimension line through p.
    // For anchors (0,0) and (8,3), e = (0,1), d = (1,0) and p = (2,10), the ends are (0,10) and
    // (8,10), a length of 8. Parallel e and d have no single crossing and fail.
    if (!Meet(p4, e, p, d, p1) || !Meet(p5, e, p, d, p2)) return E_FAIL;
    _description.SetPoint(1, p1);
    _description.SetPoint(2, p2);

    // 11. Extension-line kinds of the sides on lines.
    if (_count > 1) {
        int kinds[2] = {1, 1};
        // Sides that are not lines keep the kind the description already holds, because both
        // values are written back together.
        _description.GetExtLineVisibility(kinds[0], kinds[1]);
        const KyrMathPoint2D ends[2] = {p1, p2};
        for (int i = 0; i < 2; ++i) {
            if (_geometries2D[i].GetGeometryType() != 2) continue;
            const KyrAnnLine2D* line = _geometries2D[i].AsLine();
            if (!KyrCheckPointer(line, "line")) return E_UNEXPECTED;
            const bool axis = line->IsAxis() && _configuration.IsEffective(51700);
            // Kind 2 is for an end that already lies on the selected line, such as (8,10) on a
            // line from (8,0) to (8,20). An end off the line gets 1, and so does an axis when the
            // configuration setting is effective.
            kinds[i] = axis || !line->IsIncluded(ends[i], 1) ? 1 : 2;
        }
        _description.SetExtLineVisibility(kinds[0], kinds[1]);
    }

    // 12. A slanted dimension must be slantable.
    if (_slantAngle != 0.0) {
        unsigned char slantable = 0;
        // Both the call and its flag must agree; a successful call that leaves slantable at zero
        // still fails the dimension.
        return SUCCEEDED(IsSlantable(&slantable)) && slantable ? S_OK : E_FAIL;
    }
    return S_OK;
}
