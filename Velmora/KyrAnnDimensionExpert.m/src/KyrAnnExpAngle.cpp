/*
 * Measures the angle between two lines obtained from one or two selected elements. Two elements
 * give a line each; a single arc gives short lines across its ends, and a single cone gives two
 * generators, or one generator and the axis. The stages hand data on through shared members:
 * operators yield 3D geometry, this is projected to two 2D lines, an analyser turns those into
 * points and directions, and the value is computed from them. Each stage reads what the earlier
 * ones stored, so checking, dispatching, 3D, 2D, points and value must run in that order.
 */
#include "KyrAnnExpAngle.h"

#include <cmath>
#include <functional>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnnAngLineLine.h"
#include "KyrAnnExpertAnnotables.h"
#include "KyrAnnExtLine2D.h"
#include "KyrAnnOperator3D2D.h"
#include "KyrAnnSelection.h"
#include "KyrAnnWCyl.h"
#include "KyrDrwDimServices.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"

KyrCheckSource("Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpAngle");

namespace {
// The same number stands for the angle in the decision expert's proposals for two lines.
constexpr int kAngleType = 4;
// Half the length of the short lines made along the normals at the ends of an arc.
constexpr double kEndLine = 0.01;

// The annotable's type: 1 seen from 3D, 0 a 2D element; -1 when it tells none.
int TypeOf(const KyrAnnAnnotable& annotable) {
    KyrAnnType type{};
    return SUCCEEDED(annotable.GetType(type, 1)) ? int(type) : -1;
}

// An annotable that tells no surface gives 0, so the comparisons with 3, the cone, simply fail for
// it.
int SurfaceOf(const KyrAnnAnnotable& annotable) {
    KyrAnnSurfType surface{};
    return SUCCEEDED(annotable.GetSurfType(surface)) ? int(surface) : 0;
}

// The 3D types an angle takes its lines from: wire curves and body edges and faces.
bool IsAngleElement3D(int type3D) {
    switch (type3D) {
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 10:
        case 11:
            return true;
        default:
            return false;
    }
}
}  // namespace

KyrAnnExpAngle::KyrAnnExpAngle(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables, double offset,
                               KyrDimPositioningDomain domain, AnnPositioningMode mode,
                               const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, offset, domain, mode, configuration) {
    _description.SetMode(kAngleType);
}

KyrAnnExpAngle::KyrAnnExpAngle(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                               const KyrMathPoint2D& point, AnnPositioningMode mode,
                               const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, point, mode, configuration) {
    _description.SetMode(kAngleType);
}

KyrAnnExpAngle::~KyrAnnExpAngle() = default;

// A sector of -1 means that none was asked for and selects creation mode 1; any other value, such
// as 2, is kept as the wanted sector with mode 0. Compute2DPoints passes both to the analyser.
HRESULT KyrAnnExpAngle::SetAngleCreationMode(int sector) {
    _computedAngleSector = sector;
    _angleCreationMode = sector == -1 ? 1 : 0;
    return S_OK;
}

// Until Compute2DPoints has run this is the sector that was asked for; afterwards it is the one
// the analyser found.
int KyrAnnExpAngle::GetComputedAngleSector() {
    return _computedAngleSector;
}

KyrMathPlane KyrAnnExpAngle::PlaneFor(const KyrAnnAnnotable& annotable) const {
    return KyrAnnExpertPlaneOf(_workingPlane, annotable);
}

HRESULT KyrAnnExpAngle::CheckLocalRules() {
    if (_count < 1 || _count > 2) return E_FAIL;
    bool cone = false;
    if (_count == 1 && _annotables[0]) {
        const KyrAnnAnnotable& annotable = *_annotables[0];
        // The result of GetOrientation is not tested. Starting from 3 keeps an orientation that
        // was never set from being read as 1, the side view.
        int orientation = 3;
        annotable.GetOrientation(PlaneFor(annotable), orientation);
        // A cone seen from the side gives two generators: which ones, not which end, is recorded.
        if (SurfaceOf(annotable) == 3 && orientation == 1) {
            // This check also writes: word 3 is cleared in every record, not just the first,
            // because the cone will fill both sides from one element.
            for (KyrAnnAssociativity& associativity : _associativities) associativity.SetInt(3, 0);
            cone = true;
        }
    }
    // A single element other than a side-on cone must be able to give an arc. A 2D element is
    // tested for kind 3 at once; one seen from 3D passes here, and its curve is only examined in
    // Generate2D.
    if (_count == 1 && !cone) {
        const KyrAnnAnnotable* annotable = _annotables[0].get();
        if (!annotable) return E_FAIL;
        switch (TypeOf(*annotable)) {
            case 0: {
                KyrAnn2DType kind{};
                return SUCCEEDED(annotable->Get2DType(kind, 0)) && int(kind) == 3 ? S_OK : E_FAIL;
            }
            case 1:
                return S_OK;
            default:
                return E_FAIL;
        }
    }
    // Reached by two elements, or by one side-on cone. Here a 2D element must be a line, kind 2,
    // whereas a single one had to be an arc.
    for (int i = 0; i < _count; ++i) {
        const KyrAnnAnnotable* annotable = _annotables[i].get();
        if (!annotable) return E_FAIL;
        const int type = TypeOf(*annotable);
        if (type == 0) {
            KyrAnn2DType kind{};
            if (FAILED(annotable->Get2DType(kind, 0)) || int(kind) != 2) return E_FAIL;
        } else if (type == 1) {
            KyrAnn3DType type3D{};
            if (FAILED(annotable->Get3DType(type3D)) || !IsAngleElement3D(int(type3D))) return E_FAIL;
        } else {
            return E_FAIL;
        }
    }
    return S_OK;
}

HRESULT KyrAnnExpAngle::DispatchOperator3D2D() {
    if (_count < 1 || _count > 2) return E_FAIL;
    if (_count == 1) {
        const KyrAnnAnnotable* annotable = _annotables[0].get();
        // An operator that exists already is kept, so a repeated call does not build it again.
        if (!annotable || _operators[0]) return S_OK;
        _operators[0] = KyrAnnExpertOperator(PlaneFor(*annotable), *annotable, _configuration);
        return S_OK;
    }
    // A true-3D measure under the measuring-mode switch sees the elements anew.
    const bool again = _measuringMode == 5 && KyrDrwDimServices::CheckVariableActivation("Kyr_TDE_LA");
    for (int i = 0; i < _count; ++i) {
        const KyrAnnAnnotable* annotable = _annotables[i].get();
        if (!annotable) break;
        // 2D elements and selections made in the view get no operator, and Generate3D passes over
        // the empty slots.
        if (TypeOf(*annotable) != 1 || dynamic_cast<const KyrAnn3D2DSelection*>(annotable)) continue;
        if (!_operators[i] || again)
            _operators[i] = KyrAnnExpertOperator(PlaneFor(*annotable), *annotable, _configuration);
    }
    return S_OK;
}

HRESULT KyrAnnExpAngle::Generate3D() {
    if (!KyrCheckPointer(_count >= 1 ? _annotables[0].get() : nullptr, "")) return E_UNEXPECTED;
    if (_count > 2) return E_FAIL;
    // The results of the views are not examined here. An element that gave no usable line is
    // caught by the type test in Compute2DPoints.
    auto viewAll = [this] {
        for (int i = 0; i < _count; ++i) {
            if (!_operators[i]) continue;
            KyrBaseUnknown_var cell;
            _operators[i]->View(_geometries3D[i], _associativities[i], cell);
        }
        return S_OK;
    };
    // This comes before the cone test, so a cone picked together with a second element is viewed
    // through its operator like any other and supplies a single line.
    if (_count == 2) return viewAll();
    KyrAnnAnnotable& annotable = *_annotables[0];
    if (auto* selection = dynamic_cast<KyrAnn3D2DSelection*>(&annotable)) selection->SetInfo(2);
    // A 2D arc has no 3D geometry to extract; Generate2D reads it directly.
    if (TypeOf(annotable) == 0) return S_OK;
    if (SurfaceOf(annotable) != 3) return viewAll();
    return GenerateCone();
}

// The generators measured, by word 1 of the record (which generator was seen: 0 the left, 1 the right; 2 and 3
// both), or in half-dimension mode one generator against the axis.
HRESULT KyrAnnExpAngle::GenerateCone() {
    const KyrAnnWCone cone(PlaneFor(*_annotables[0]), *_annotables[0]);
    cone.Extract(_geometries3D[0], _associativities[0]);
    _associativities[0].SetInt(3, 0);
    KyrAnn3DGeometry axis;
    KyrAnnLine line;
    if (SUCCEEDED(cone.GetAxisLine(line))) axis = KyrAnn3DGeometry(2, {line.GetStartPoint(), line.GetEndPoint()});
    // In half-dimension mode the axis replaces the extracted generator as the first side, which
    // leaves the second slot for the generator.
    if (_halfDimMode) _geometries3D[0] = axis;
    int c = _associativities[0].GetInt(1);
    // Word 3 means both generators, and the record is reset to 0 as if the left had been seen. For
    // a full dimension c becomes 2, so both slots are filled again, left in the first and right in
    // the second.
    if (c == 3) {
        c = _halfDimMode ? 0 : 2;
        _associativities[0].SetInt(1, 0);
        if (_halfDimMode) {
            cone.GetLeftEdge(_geometries3D[1]);
            return S_OK;
        }
    }
    // For a full dimension with one generator seen, the first slot already holds it from Extract,
    // so only the opposite one is added. In half-dimension mode the seen generator itself goes
    // into the second slot, against the axis.
    switch (c) {
        case 0:
            if (_halfDimMode)
                cone.GetLeftEdge(_geometries3D[1]);
            else
                cone.GetRightEdge(_geometries3D[1]);
            break;
        case 1:
            if (_halfDimMode)
                cone.GetRightEdge(_geometries3D[1]);
            else
                cone.GetLeftEdge(_geometries3D[1]);
            break;
        case 2:
            if (_halfDimMode) {
                cone.GetLeftEdge(_geometries3D[1]);
            } else {
                cone.GetLeftEdge(_geometries3D[0]);
                cone.GetRightEdge(_geometries3D[1]);
            }
            break;
        default:
            _geometries3D[1] = _halfDimMode ? axis : KyrAnn3DGeometry(2, {});
            break;
    }
    return S_OK;
}

// Two short lines across the ends of the curve, along its normals there: they meet at an arc's centre.
HRESULT KyrAnnExpAngle::LinesAtEnds(const KyrAnn2DGeometry& curve) {
    const KyrAnn2DElement* element = curve.GetElement();
    if (!element) return E_FAIL;
    const KyrMathPoint2D s = element->GetStartPoint(), e = element->GetEndPoint();
    KyrMathVector2D ns, ne;
    if (FAILED(curve.GetExtremitiesNormals(ns, ne))) return E_FAIL;
    _geometries2D[0] = KyrAnn2DGeometry(KyrAnnLine2D(s + ns * kEndLine, s - ns * kEndLine, _configuration));
    _geometries2D[1] = KyrAnn2DGeometry(KyrAnnLine2D(e + ne * kEndLine, e - ne * kEndLine, _configuration));
    return S_OK;
}

// The stored centre is cleared first, because Compute2DPoints hands it to the analyser whenever it
// is set, and one left from an earlier arc would be applied to unrelated lines.
HRESULT KyrAnnExpAngle::Generate2D() {
    // Two elements are projected by their operators or read in the view, as every expert does.
    _arcCentre.reset();
    if (_count == 2) return KyrAnnExpert::Generate2D();
    if (_count != 1 || !_annotables[0]) return E_FAIL;
    const KyrAnnAnnotable& annotable = *_annotables[0];
    KyrAnn2DType kind{};
    if (SUCCEEDED(annotable.Get2DType(kind, 0)) && int(kind) == 3) {
        KyrAnn2DGeometry arc;
        annotable.Get2DGeometry(arc, _trueDimension);
        if (const KyrAnnCircle2D* circle = arc.AsCircle()) _arcCentre = circle->GetCenter();
        return LinesAtEnds(arc);
    }
    if (!_operators[0]) return E_FAIL;
    if (SurfaceOf(annotable) == 3) {
        const KyrMathPlane plane = PlaneFor(annotable);
        // The generators are projected on the same plane the cone was built with in GenerateCone,
        // so both steps see the element from the same side.
        for (int i = 0; i < 2; ++i) _geometries3D[i].ProjectOnPlane(plane, _geometries2D[i]);
        return int(_geometries2D[0].GetGeometryType()) != 0 && int(_geometries2D[1].GetGeometryType()) != 0 ? S_OK
                                                                                                            : E_FAIL;
    }
    KyrAnn2DGeometry curve;
    _operators[0]->Project(_geometries3D[0], curve);
    return LinesAtEnds(curve);
}

HRESULT KyrAnnExpAngle::Compute2DPoints() {
    if (_count < 1 || _count > 2) return E_FAIL;
    if (int(_geometries2D[0].GetGeometryType()) != 2 || int(_geometries2D[1].GetGeometryType()) != 2) return E_FAIL;
    // An extended line is measured as the line of its two defining points, whose ends the analyser anchors on.
    for (KyrAnn2DGeometry& geometry : {std::ref(_geometries2D[0]), std::ref(_geometries2D[1])}) {
        // The loop runs over references because an initializer list would otherwise hold copies,
        // and the replacement would never reach the member array.
        const auto* extended = dynamic_cast<const KyrAnnExtLine2D*>(geometry.AsLine());
        if (extended)
            geometry = KyrAnn2DGeometry(
                KyrAnnLine2D(extended->GetFirstDefiningPoint(), extended->GetSecondDefiningPoint(), _configuration));
    }
    // A null pointer stands for a side without a selection point. A single element leaves both
    // null, since its two lines were derived and not picked.
    const KyrMathPoint2D* points[2] = {nullptr, nullptr};
    if (_count == 2)
        for (int i = 0; i < 2; ++i) points[i] = _selectionPoints[i] ? &*_selectionPoints[i] : nullptr;
    KyrAnnAngLineLine analyser(2, _geometries2D, points, _associativities, _configuration, _offset, int(_buildOrigin));
    // The end lines of a half circle are parallel and never meet: from (10, 0) to (-10, 0) both
    // lie along the x axis. The arc's own centre then serves as the vertex.
    if (_arcCentre) analyser.SetVertexOfParallelLines(*_arcCentre);
    if (_halfDimMode) analyser.SetPositioningMode(2);
    if (_positioningPoint) analyser.SetPositioningPoint(*_positioningPoint);
    analyser.SetMeasuringMode(_measuringMode, _representationMode,
                              KyrMathVector2D(_measuringDirection[0], _measuringDirection[1]));
    if (_count == 2 || _configuration.IsEffective(10))
        analyser.SetCreationMode(_angleCreationMode, _computedAngleSector, int(_angleComputation));
    const HRESULT hr = analyser.Compute(_count, _associativities, _description);
    // Sector, radius and directions are read back whatever the result was, and hr is returned
    // afterwards. They overwrite the requested sector and offset, so a second run starts from the
    // computed values.
    _computedAngleSector = analyser.GetComputedSector();
    _offset = analyser.GetRadius();
    analyser.GetDirections(_dir1, _dir2);
    return hr;
}

// Points 1 and 2 lie on the sides and point 3 is the vertex. They and the two directions come from
// Compute2DPoints, which must have run first.
HRESULT KyrAnnExpAngle::ComputeValue() {
    KyrMathPoint2D p1 = _description.GetPoint(1), p2 = _description.GetPoint(2);
    const KyrMathPoint2D p3 = _description.GetPoint(3);
    if (_configuration.IsEffective(51900)) {
        // The directions are added to the vertex only so that the subtractions below give them
        // back; the points in the description are not changed.
        p1 = p3 + _dir1;
        p2 = p3 + _dir2;
    }
    double value = 0.0;
    if (!_trueDimension) {
        value = (p1 - p3).GetAngleTo(p2 - p3);
    } else {
        // The sides carried into the true-dimension plane, measured about its normal as the view faces it.
        const KyrMathVector u = _trueDimPlane.GetFirstDirection(), v = _trueDimPlane.GetSecondDirection();
        // The sign of the angle depends on the side the normal points to. Without the flip, a
        // plane facing away from the view would turn 30 degrees into 330.
        KyrMathVector n = _trueDimPlane.GetNormal();
        if (n.Dot(_viewPlane.GetNormal()) < 0.0) n = -n;
        const KyrMathVector2D w1 = p1 - p3, w2 = p2 - p3;
        const KyrMathVector a = u * w1.GetX() + v * w1.GetY(), b = u * w2.GetX() + v * w2.GetY();
        value = a.GetAngleTo(b, n);
    }
    // An angle within the angle tolerance of none is none; a negative one goes the other way round.
    if (_configuration.IsEffective(62120) && std::fabs(value) < Tolerance(4))
        value = 0.0;
    else if (value < 0.0)
        value += 2.0 * KyrPI;
    // The value is in radians and no longer negative: -pi/2 has become 3pi/2. The tolerance test
    // comes before the sign test so that a tiny negative angle becomes 0 and not almost a full
    // turn.
    _description.SetValue(value);
    return S_OK;
}
