/*
 * Dimensions the radius or diameter of a cylinder seen from the side as a measurement between its
 * two silhouette lines. CheckLocalRules takes either one cylinder face or two line selections, and
 * folds two faces of the same cylinder into one, so the later steps tell the cases apart by
 * _count. Generate3D puts the two silhouettes in _geometries3D, Generate2D projects them into
 * _geometries2D, CheckLocal2DRules requires them to be parallel, and Compute2DPoints turns them
 * into the points of _description. The radius and diameter classes share all of this and steer it
 * through the mode they store in _description, 7 or 11.
 */
#include "KyrAnnExpDimCylinder.h"

#include <cmath>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnnExpertAnnotables.h"
#include "KyrAnnLine.h"
#include "KyrAnnMathServices.h"
#include "KyrAnnOperator3D2D.h"
#include "KyrAnnParent.h"
#include "KyrAnnSelection.h"
#include "KyrAnnTwoLines.h"
#include "KyrAnnWCyl.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpDimCylinder");

namespace {
// A failed query gives -1, which equals none of the numbers the callers compare with, so an
// annotable that cannot answer does not pass for a known kind.
int Type3DOf(const KyrAnnAnnotable& annotable) {
    KyrAnn3DType type{};
    return SUCCEEDED(annotable.Get3DType(type)) ? int(type) : -1;
}

int SurfaceOf(const KyrAnnAnnotable& annotable) {
    KyrAnnSurfType surface{};
    return SUCCEEDED(annotable.GetSurfType(surface)) ? int(surface) : -1;
}

int EdgeOf(const KyrAnnAnnotable& annotable) {
    KyrAnnEdgeType edge{};
    return SUCCEEDED(annotable.GetEdgeType(edge)) ? int(edge) : -1;
}

// A failed query reads as not 3D, and IsLineSelection then takes the element as a 2D one.
bool Is3D(const KyrAnnAnnotable& annotable) {
    KyrAnnType type{};
    return SUCCEEDED(annotable.GetType(type, 1)) && int(type) == 1;
}

// A cylinder face read from the side: 3D type 11 or 8 on a cylinder surface.
bool IsCylinderFace(const KyrAnnAnnotable& annotable) {
    const int type3D = Type3DOf(annotable);
    return (type3D == 11 || type3D == 8) && SurfaceOf(annotable) == 2;
}

// A selection a two-line cylinder dimension takes: a 2D element, a 3D line, or a straight body edge.
bool IsLineSelection(const KyrAnnAnnotable& annotable) {
    if (!Is3D(annotable)) return true;
    const int type3D = Type3DOf(annotable);
    return type3D == 2 || (type3D == 10 && EdgeOf(annotable) == 1);
}

KyrMathPoint2D Middle(const KyrMathPoint2D& a, const KyrMathPoint2D& b) {
    return a + (b - a) * 0.5;
}
}  // namespace

KyrAnnExpDimCylinder::KyrAnnExpDimCylinder(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                                           double offset, KyrDimPositioningDomain domain, AnnPositioningMode mode,
                                           const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, offset, domain, mode, configuration) {
    ClearKinds();
}

KyrAnnExpDimCylinder::KyrAnnExpDimCylinder(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                                           const KyrMathPoint2D& point, AnnPositioningMode mode,
                                           const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, point, mode, configuration) {
    ClearKinds();
}

KyrAnnExpDimCylinder::~KyrAnnExpDimCylinder() = default;

// Word 3 of every record starts at 0. Generate3D clears it again in the first record after filling
// that record.
void KyrAnnExpDimCylinder::ClearKinds() {
    for (KyrAnnAssociativity& associativity : _associativities) associativity.SetInt(3, 0);
}

// This is more than a check: for two faces of one cylinder it changes _count, _annotables and
// _selectionPoints, so whatever runs afterwards has to read _count afresh. Three or more
// selections get through the null test but end in E_FAIL.
HRESULT KyrAnnExpDimCylinder::CheckLocalRules() {
    if (_count < 1) return E_FAIL;
    // The loop stays within the first three slots whatever _count says. The branches below
    // dereference slots 0 and 1 without testing them again.
    for (int i = 0; i < _count && i < 3; ++i)
        if (!_annotables[i]) return E_FAIL;
    if (_count == 1) {
        const KyrAnnAnnotable& face = *_annotables[0];
        if (!Is3D(face) || !IsCylinderFace(face)) return E_FAIL;
        // The result of GetOrientation is not tested. Presetting 3 means that a call which leaves
        // the value alone is refused, since only 1 passes.
        int orientation = 3;
        face.GetOrientation(KyrAnnExpertPlaneOf(_workingPlane, face), orientation);
        return orientation == 1 ? S_OK : E_FAIL;
    }
    if (_count == 2) {
        const KyrAnnAnnotable &first = *_annotables[0], &second = *_annotables[1];
        // A 2D element pairs with a 2D element, a 3D line or a straight edge. Two 3D lines, or a
        // 3D line with an edge, fall through to the merge, which refuses them because it wants 3D
        // type 11 on both sides.
        if (IsLineSelection(first) && IsLineSelection(second)) {
            // Two 3D elements pass only as two body edges.
            if (!Is3D(first) || !Is3D(second) || (Type3DOf(first) == 10 && Type3DOf(second) == 10)) return S_OK;
        }
        return MergeFacesOfOneCylinder();
    }
    return E_FAIL;
}

// Reduces two faces to one when their radii, and the start points of their axes, each differ by
// less than Tolerance(1). With a tolerance of 0.01, radii of 5 and 5.004 would match and 5 and
// 5.02 would not. Both faces must be of 3D type 11; type 8, accepted for a single face, is refused
// here. Nothing is changed until every test has passed, so a refused pair stays as it came.
HRESULT KyrAnnExpDimCylinder::MergeFacesOfOneCylinder() {
    const KyrAnnAnnotable &first = *_annotables[0], &second = *_annotables[1];
    if (Type3DOf(first) != 11 || SurfaceOf(first) != 2 || Type3DOf(second) != 11 || SurfaceOf(second) != 2)
        return E_FAIL;
    const KyrAnnWCyl a(_workingPlane, first), b(_workingPlane, second);
    KyrAnnLine axisA, axisB;
    if (FAILED(a.GetAxisLine(axisA)) || FAILED(b.GetAxisLine(axisB))) return E_FAIL;
    const double t1 = Tolerance(1);
    if (std::fabs(a.GetRadius() - b.GetRadius()) >= t1) return E_FAIL;
    if (std::sqrt((axisA.GetStartPoint() - axisB.GetStartPoint()).SquareNorm()) >= t1) return E_FAIL;
    // The first face now carries the dimension alone, and Generate3D derives both silhouettes from
    // it. With slot 1 empty, Compute2DPoints finds no second annotable and lets the first one
    // speak for both sides.
    _count = 1;
    _annotables[1].reset();
    _selectionPoints[1].reset();
    return S_OK;
}

// Slots that already hold an operator are skipped, so a repeated call keeps what was made before.
// A null annotable is passed over without failing the step. Whether slot 0 gets an operator
// matters later: Generate2D projects the silhouettes itself only if it did.
HRESULT KyrAnnExpDimCylinder::DispatchOperator3D2D() {
    for (int i = 0; i < _count && i < 3; ++i) {
        if (!KyrCheckPointer(_annotables[i].get(), "")) continue;
        const KyrAnnAnnotable& annotable = *_annotables[i];
        if (KyrAnnExpertType(annotable) != 1 || _operators[i]) continue;
        _operators[i] = KyrAnnExpertOperator(KyrAnnExpertPlaneOf(_workingPlane, annotable), annotable, _configuration);
    }
    return S_OK;
}

// For a single face, both silhouettes come from the one KyrAnnWCyl, or the first comes from the
// face's wireframe and the second from the cylinder. Two selections are left to the base class, as
// each brings its own geometry.
HRESULT KyrAnnExpDimCylinder::Generate3D() {
    if (!_annotables[0]) return E_FAIL;
    if (_count == 2) return KyrAnnExpert::Generate3D();
    if (_count != 1) return S_OK;
    KyrAnnAnnotable& face = *_annotables[0];
    if (!IsCylinderFace(face)) return E_FAIL;
    const KyrMathPlane plane = KyrAnnExpertPlaneOf(_workingPlane, face);

    // The cylinder is read with the selection's meaning cleared.
    auto* selection = dynamic_cast<KyrAnnSelection*>(&face);
    // The value 2 is the fallback for an info that cannot be read, so there is a defined value to
    // write back after the cylinder is built.
    KyrAnnInfo saved = KyrAnnInfo(2);
    if (selection) {
        if (FAILED(selection->GetInfo(saved))) saved = KyrAnnInfo(2);
        selection->SetInfo(0);
    }
    const KyrAnnWCyl cylinder(plane, face);
    // The info is put back right after the constructor and ahead of every return below. Moving it
    // further down would let a failed extraction leave the selection with info 0.
    if (selection) selection->SetInfo(int(saved));

    KyrISpecObject_var profile;
    const auto* wireframe = dynamic_cast<const KyrAnn3D2DSelection*>(&face);
    // Only a KyrAnn3D2DSelection without a cutting profile uses its own wireframe geometry. Any
    // other face, and such a selection with a profile, has its first silhouette extracted from the
    // cylinder.
    if (!wireframe || SUCCEEDED(face.GetCuttingProfile(profile, 0))) {
        if (FAILED(cylinder.Extract(_geometries3D[0], _associativities[0]))) return E_FAIL;
    } else {
        if (FAILED(face.Get3DWFGeometry(_geometries3D[0]))) return E_FAIL;
        KyrAnnExpertFillAssociativity(face, _associativities[0]);
    }

    _associativities[0].SetInt(3, 0);
    // Word 1 of the first record tells which side the first geometry is on: 0 needs the right edge
    // as its partner, 1 the left edge. The second record gets the opposite number, so w = 0 stores
    // 1 there and w = 1 stores 0.
    int w = _associativities[0].GetInt(1);
    if (w == 0 || w == 1) _associativities[1].SetInt(1, 1 - w);
    switch (w) {
        case 0:
            return SUCCEEDED(cylinder.GetRightEdge(_geometries3D[1])) ? S_OK : E_FAIL;
        case 1:
            return SUCCEEDED(cylinder.GetLeftEdge(_geometries3D[1])) ? S_OK : E_FAIL;
        case 2:
        case 3:
            // Seen by an end circle: the right silhouette stands first.
            if (FAILED(cylinder.GetRightEdge(_geometries3D[0]))) return E_FAIL;
            // The number 1 stands for the right edge, just as the partner found in case 0 is
            // recorded with 1 - 0 = 1.
            _associativities[0].SetInt(1, 1);
            return SUCCEEDED(cylinder.GetLeftEdge(_geometries3D[1])) ? S_OK : E_FAIL;
        default:
            // An unknown side number fails, and the second slot is overwritten first so that it
            // does not keep the geometry it held before.
            _geometries3D[1] = KyrAnn3DGeometry(2, {});
            return E_FAIL;
    }
}

// Only a single face with an operator is projected here. Both silhouettes use the plane of
// annotable 0, because both were derived from that face.
HRESULT KyrAnnExpDimCylinder::Generate2D() {
    if (_count != 1 || !_operators[0] || !_annotables[0]) return KyrAnnExpert::Generate2D();
    const KyrMathPlane plane = KyrAnnExpertPlaneOf(_workingPlane, *_annotables[0]);
    // Both slots are written before the result is judged, so a failure on the first does not leave
    // an older projection in the second. A failed slot gets a default geometry, and the type test
    // below decides.
    for (int i = 0; i < 2; ++i)
        if (FAILED(_geometries3D[i].ProjectOnPlane(plane, _geometries2D[i]))) _geometries2D[i] = KyrAnn2DGeometry();
    return _geometries2D[0].GetGeometryType() != 0 && _geometries2D[1].GetGeometryType() != 0 ? S_OK : E_FAIL;
}

HRESULT KyrAnnExpDimCylinder::CheckLocal2DRules() {
    if (_geometries2D[0].GetGeometryType() != 2 || _geometries2D[1].GetGeometryType() != 2) return E_FAIL;
    const int type = _description.GetMode();
    KyrMathVector2D first, second;
    if (FAILED(_geometries2D[0].GetNormal(type, first)) || FAILED(_geometries2D[1].GetNormal(type, second)))
        return E_FAIL;
    // The cross product vanishes for parallel vectors whichever way they point: (0, 1) with (0,
    // -1) gives 0 and passes, while (0, 1) with (1, 0) gives an absolute value of 1.
    // Compute2DPoints relies on this, since it takes one direction for both lines.
    return std::fabs(first.Cross(second)) < Tolerance(1) ? S_OK : E_FAIL;
}

// There are two ways through: a known position yields the anchors and the positioning data, or
// else the anchors and _offset yield the position. Both meet at step 6. Points 4 and 5 of the
// description are where the extension lines are anchored, points 1 and 2 where the dimension line
// ends.
HRESULT KyrAnnExpDimCylinder::Compute2DPoints() {
    const int type = _description.GetMode();
    const KyrAnn2DGeometry* geometries[2] = {&_geometries2D[0], &_geometries2D[1]};

    // 1. The middles of lines infinite both ways.
    std::optional<KyrMathPoint2D> middles[2];
    for (int i = 0; i < 2; ++i) {
        const KyrAnnLine2D* line = geometries[i]->AsLine();
        if (line && line->GetCharacteristics() == 2) middles[i] = Middle(line->GetStart(), line->GetEnd());
    }

    // 2. The direction of the extension lines.
    KyrMathVector2D normal;
    if (FAILED(geometries[0]->GetNormal(type, normal))) return E_FAIL;
    // The normal of the first geometry, once oriented, serves the second as well.
    const KyrMathVector2D n = KyrAnnMathServices::AnnOrientNormal(normal, _configuration);

    // 3. A reference line may give the position.
    std::optional<KyrMathPoint2D> given = _positioningPoint;
    KyrMathPoint2D pos(0.0, 0.0);
    if (!given) {
        // Mode 2 positions from the second geometry, every other mode from the first. If slot 1
        // has no annotable, as after a merge, mode 2 finds no reference here and the position is
        // worked out in step 4.
        const int r = _positioningMode == 2 ? 1 : 0;
        const KyrAnnLine2D* line = geometries[r]->AsLine();
        const KyrAnnAnnotable* reference = _annotables[r].get();
        const bool infinite = line && line->GetCharacteristics() == 2 && _positioningDomain == 1;
        if (line && reference) {
            if (const auto* selection = dynamic_cast<const KyrAnnSelection*>(reference)) {
                KyrMathPoint2D point;
                if (SUCCEEDED(selection->GetPoint(point))) {
                    // For a line that is not infinite, or a domain other than 1, the pick does not
                    // count as given. It is then only the starting value of pos, which stands if
                    // GetRefPoint in step 4 writes nothing, as that result is not tested.
                    pos = point;
                    if (infinite) given = point;
                }
            } else if (dynamic_cast<const KyrAnnParent*>(reference) && infinite) {
                pos = Middle(line->GetStart(), line->GetEnd());
                given = pos;
            }
        }
    }

    KyrMathPoint2D anchors[2];
    const KyrAnnAnnotable* first = _annotables[0].get();
    if (!first) return E_FAIL;
    if (!given) {
        // 4. Anchors from the picks or records, then the position from the reference geometry.
        if (FAILED(KyrAnnTwoLinesAnchors(type, *geometries[0], *first, _selectionPoints[0], n, _associativities[0],
                                         anchors[0], nullptr)))
            return E_FAIL;
        const KyrAnnAnnotable* second = _annotables[1].get();
        // The second annotable decides how the second anchor is found; without one, the first
        // does. A pick on slot 0 then aims the anchor at the side where the user pointed, and
        // otherwise the first record is followed.
        const bool bySelection = second ? dynamic_cast<const KyrAnnSelection*>(second) != nullptr
                                        : dynamic_cast<const KyrAnnSelection*>(first) != nullptr;
        HRESULT hr = E_FAIL;
        if (bySelection && _selectionPoints[0])
            hr = geometries[1]->GetAnchorPoint(type, *_selectionPoints[0], &n, anchors[1], _associativities[1]);
        else
            hr = geometries[1]->GetAnchorPoint(type, _associativities[0], &n, anchors[1]);
        if (FAILED(hr)) return E_FAIL;
        // Here the copy is dropped after use and _positioningDomain keeps its value; step 5 writes
        // its copy back.
        int domain = _positioningDomain;
        if (_positioningMode == 0 || _positioningMode == 1)
            geometries[0]->GetRefPoint(type, anchors[0], n, _offset, domain, _associativities[0], pos);
        else if (_positioningMode == 2)
            geometries[1]->GetRefPoint(type, anchors[1], n, _offset, domain, _associativities[1], pos);
        else {
            KyrCheckBool(false, "InvalidEnumValueError");
            pos = KyrMathPoint2D(0.0, 0.0);
        }
        // A line running along n can have its anchor moved along itself to suit the position,
        // which is known only now. The squared tolerance makes the parallel test strict: 0.01
        // would become 0.0001.
        const double square = Tolerance(1) * Tolerance(1);
        for (int i = 0; i < 2; ++i) {
            const KyrAnnLine2D* line = geometries[i]->AsLine();
            if (line && std::fabs(line->GetDirection().Cross(n)) < square)
                geometries[i]->GetAnchorPoint(type, pos, &n, anchors[i], _associativities[i]);
        }
    } else {
        // 5. Anchors from the position, and the positioning data from it.
        pos = *given;
        if (FAILED(geometries[0]->GetAnchorPoint(type, pos, &n, anchors[0], _associativities[0])) ||
            FAILED(geometries[1]->GetAnchorPoint(type, pos, &n, anchors[1], _associativities[1])))
            return E_FAIL;
        int domain = _positioningDomain;
        HRESULT hr = S_OK;
        if (_positioningMode == 0 || _positioningMode == 1)
            hr = geometries[0]->GetPositioningData(type, pos, n, _associativities[0], _offset, domain);
        else if (_positioningMode == 2)
            hr = geometries[1]->GetPositioningData(type, pos, n, _associativities[1], _offset, domain);
        else
            KyrCheckBool(false, "InvalidEnumValueError");
        if (FAILED(hr)) return E_FAIL;
        // The domain is stored only after the positioning data were obtained, so a failure leaves
        // the old one in place.
        _positioningDomain = KyrDimPositioningDomain(domain);
    }

    // 6. The position kept; the middles of infinite lines stand for their anchors.
    _computedPositioningPoint = pos;
    // The replacement has to wait until here, because steps 4 and 5 derive the position or the
    // positioning data using the ordinary anchors and records.
    for (int i = 0; i < 2; ++i)
        if (middles[i]) anchors[i] = *middles[i];

    // 7, 8. The anchors of the extension lines and the ends of the dimension line.
    KyrMathPoint2D p4 = anchors[0], p5 = anchors[1];
    // A radius runs from the axis to one silhouette. Anchors (0, -5) and (0, 5) give p4 = (0, 0)
    // and p5 = (0, -5), a distance of 5 where a diameter keeps both anchors and gets 10.
    if (type == 7) {
        p4 = Middle(anchors[0], anchors[1]);
        // The first silhouette is the normal end; the second is taken only if configuration entry
        // 3 is effective and the first annotable has expert type 0.
        p5 = _configuration.IsEffective(3) && KyrAnnExpertType(*first) == 0 ? anchors[1] : anchors[0];
    }
    const KyrMathPoint2D p1 = KyrAnnTwoLinesFoot(pos, p4, n), p2 = KyrAnnTwoLinesFoot(pos, p5, n);
    _description.SetPoint(4, p4);
    _description.SetPoint(5, p5);
    _description.SetPoint(1, p1);
    _description.SetPoint(2, p2);

    // 9. Sides that end on the measured lines themselves.
    int kinds[2] = {1, 1};
    _description.GetExtLineVisibility(kinds[0], kinds[1]);
    auto onLine = [](const KyrAnn2DGeometry& geometry, const KyrMathPoint2D& point) {
        return geometry.GetGeometryType() == 2 && geometry.IsIncluded(point, 1) == 1;
    };
    // Kind 2 marks a side whose dimension line end already lies on the measured line. For a
    // diameter each end is tested on its own line. For a radius the first end belongs to the axis,
    // so only kinds[1] can change.
    if (type == 11) {
        if (onLine(*geometries[0], p1)) kinds[0] = 2;
        if (onLine(*geometries[1], p2)) kinds[1] = 2;
    } else if (onLine(*geometries[0], p2)) {
        kinds[1] = 2;
    }
    _description.SetExtLineVisibility(kinds[0], kinds[1]);

    // 10. Slanting.
    const KyrMathDirection2D direction(n);
    // Only S_OK itself counts; another success code such as S_FALSE becomes E_FAIL.
    return ComputeSlantedPoints(&direction) == S_OK ? S_OK : E_FAIL;
}

KyrAnnExpDimCylinderRadius::KyrAnnExpDimCylinderRadius(const KyrMathPlane& viewPlane, int count,
                                                       KyrAnnAnnotable** annotables, double offset,
                                                       KyrDimPositioningDomain domain, AnnPositioningMode mode,
                                                       const KyrAnnConfiguration& configuration)
    : KyrAnnExpDimCylinder(viewPlane, count, annotables, offset, domain, mode, configuration) {
    // Compute2DPoints reads this mode back: 7 moves the first anchor to the middle between the
    // silhouettes.
    _description.SetMode(7);
}

KyrAnnExpDimCylinderRadius::KyrAnnExpDimCylinderRadius(const KyrMathPlane& viewPlane, int count,
                                                       KyrAnnAnnotable** annotables, const KyrMathPoint2D& point,
                                                       AnnPositioningMode mode,
                                                       const KyrAnnConfiguration& configuration)
    : KyrAnnExpDimCylinder(viewPlane, count, annotables, point, mode, configuration) {
    _description.SetMode(7);
}

KyrAnnExpDimCylinderRadius::~KyrAnnExpDimCylinderRadius() = default;

KyrAnnExpDimCylinderDiameter::KyrAnnExpDimCylinderDiameter(const KyrMathPlane& viewPlane, int count,
                                                           KyrAnnAnnotable** annotables, double offset,
                                                           KyrDimPositioningDomain domain, AnnPositioningMode mode,
                                                           const KyrAnnConfiguration& configuration)
    : KyrAnnExpDimCylinder(viewPlane, count, annotables, offset, domain, mode, configuration) {
    // With mode 11 both silhouettes remain the ends of the measurement.
    _description.SetMode(11);
}

KyrAnnExpDimCylinderDiameter::KyrAnnExpDimCylinderDiameter(const KyrMathPlane& viewPlane, int count,
                                                           KyrAnnAnnotable** annotables, const KyrMathPoint2D& point,
                                                           AnnPositioningMode mode,
                                                           const KyrAnnConfiguration& configuration)
    : KyrAnnExpDimCylinder(viewPlane, count, annotables, point, mode, configuration) {
    _description.SetMode(11);
}

KyrAnnExpDimCylinderDiameter::~KyrAnnExpDimCylinderDiameter() = default;

// Halving is limited to a single face, which includes two merged ones. A diameter between two line
// selections stays whole even when _halfDimMode is set.
HRESULT KyrAnnExpDimCylinderDiameter::ApplyGraphics() {
    if (_halfDimMode && _count == 1) KyrAnnTwoLinesHalve(_description);
    return S_OK;
}
