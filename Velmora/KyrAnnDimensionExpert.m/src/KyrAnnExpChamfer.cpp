#include "KyrAnnExpChamfer.h"

#include <cmath>
#include <memory>
#include <optional>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnnExpertAnnotables.h"
#include "KyrAnnMathServices.h"
#include "KyrAnnMathToolbox.h"
#include "KyrAnnOperator3D2D.h"
#include "KyrAnnParent.h"
#include "KyrAnnSelection.h"
#include "IDMLine2D.h"
#include "KyrDMGeometry2D.h"
#include "KyrInternalCheck.h"
#include "KyrSysLog.h"

KyrCheckSource("Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpChamfer");

namespace {
constexpr int kChamferType = 14;

// Whether the annotable is seen from 3D.
bool Is3D(const KyrAnnAnnotable& annotable) {
    KyrAnnType type{};
    return SUCCEEDED(annotable.GetType(type, 1)) && int(type) == 1;
}

// The point where the two lines meet; false unless they meet in exactly one.
bool Meet(const KyrMathLine2D& a, const KyrMathLine2D& b, KyrMathPoint2D& point) {
    return a.Intersect(b, point) == 1;
}
}  // namespace

KyrAnnExpChamfer::KyrAnnExpChamfer(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                                   double offset, KyrDimPositioningDomain domain, AnnPositioningMode mode,
                                   const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, offset, domain, mode, configuration) {
    Initialize();
}

KyrAnnExpChamfer::KyrAnnExpChamfer(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                                   const KyrMathPoint2D& point, AnnPositioningMode mode,
                                   const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, point, mode, configuration) {
    Initialize();
}

KyrAnnExpChamfer::~KyrAnnExpChamfer() = default;

void KyrAnnExpChamfer::Initialize() {
    _chamferRepType = 3;
    _description.SetMode(kChamferType);
    _description.SetChamferRepType(3);
    // Where the edges cross the chamfer tells the selections apart; a chamfer without such points still runs.
    SetAmbiguityPoints();
}

HRESULT KyrAnnExpChamfer::SetChamferRepType(int type) {
    _chamferRepType = type;
    _description.SetChamferRepType(type);
    return S_OK;
}

HRESULT KyrAnnExpChamfer::SetAmbiguityPoints() {
    if (_count != 2 && _count != 3) return E_FAIL;
    // The lines as the selections' draw items give them (a parent has none).
    std::optional<KyrMathLine2D> lines[3];
    for (int i = 0; i < _count; ++i) {
        const auto* selection = dynamic_cast<const KyrAnnSelection*>(_annotables[i].get());
        if (!selection) continue;
        KyrBaseUnknown_var item;
        selection->GetDrawItem(item);
        const IDMLine2D_var line(item.get());
        KyrMathPoint2D origin;
        KyrMathDirection2D direction;
        if (!line || FAILED(line->GetOrigin(origin)) || FAILED(line->GetDirection(direction))) return E_FAIL;
        lines[i] = KyrMathLine2D(origin, direction);
    }
    bool set = false;
    for (int i = 1; i < _count; ++i) {
        KyrMathPoint2D point;
        if (!lines[0] || !lines[i] || !Meet(*lines[0], *lines[i], point)) continue;
        static_cast<KyrAnnSelection*>(_annotables[i].get())->SetAmbiguityPoint(point);
        set = true;
    }
    return set ? S_OK : E_FAIL;
}

HRESULT KyrAnnExpChamfer::CheckLocalRules() {
    return S_OK;
}

HRESULT KyrAnnExpChamfer::ComputeValue() {
    return S_OK;
}

HRESULT KyrAnnExpChamfer::CheckLocal2DRules() {
    if (_count != 2 && _count != 3) return E_FAIL;
    for (int i = 0; i < _count; ++i) {
        const KyrAnnLine2D* line = _geometries2D[i].AsLine();
        if (!line || line->GetCharacteristics() != 0) return E_FAIL;
    }
    return S_OK;
}

// 3D elements are seen through an operator in the plane their placements carry the working plane to; a
// selection of a section's profile is read as it is, and any other profile is set aside for the operator.
HRESULT KyrAnnExpChamfer::DispatchOperator3D2D() {
    for (int i = 0; i < _count && i < 3; ++i) {
        KyrAnnAnnotable* annotable = _annotables[i].get();
        if (!KyrCheckPointer(annotable, "")) return E_UNEXPECTED;
        if (!Is3D(*annotable)) continue;
        const KyrMathPlane plane = KyrAnnExpertPlaneOf(_workingPlane, *annotable);
        KyrISpecObject_var profile;
        annotable->GetCuttingProfile(profile, 0);
        if (profile && dynamic_cast<KyrAnn3D2DSelection*>(annotable)) {
            annotable->Get3DWFGeometry(_geometries3D[i]);
            continue;
        }
        if (profile) {
            annotable->SetFalseCuttingProfile(profile.get());
            annotable->SetCuttingProfile(nullptr);
        }
        if (!_operators[i]) _operators[i] = KyrAnnExpertOperator(plane, *annotable, _configuration);
    }
    return S_OK;
}

// The lines, their corners with line 1 and, with two selections, the constructed third line.
HRESULT KyrAnnExpChamfer::Prepare(Lines& lines) {
    lines.count = _count;
    for (int i = 0; i < _count; ++i) {
        const KyrAnnLine2D* line = _geometries2D[i].AsLine();
        if (!KyrCheckPointer(line, "")) return E_UNEXPECTED;
        lines.line[i] = line;
        lines.s[i] = line->GetStart();
        lines.e[i] = line->GetEnd();
        lines.d[i] = line->GetDirection();
        if (line->IsPoint()) return E_FAIL;
        lines.l[i] = line->AsLine();
    }
    const double t1 = Tolerance(1);
    for (int i = 1; i < _count; ++i) {
        KyrMathPoint2D& corner = i == 1 ? lines.x0 : lines.x1;
        if (Meet(lines.l[0], lines.l[i], corner)) continue;
        // Parallel lines: the chamfer ends where an end of line 1 touches an end of the edge.
        if (lines.s[0].DistanceTo(lines.s[i]) < t1 || lines.s[0].DistanceTo(lines.e[i]) < t1)
            corner = lines.s[0];
        else if (lines.e[0].DistanceTo(lines.s[i]) < t1 || lines.e[0].DistanceTo(lines.e[i]) < t1)
            corner = lines.e[0];
        else
            return E_FAIL;
    }
    if (_count == 2) {
        // The second edge: the perpendicular to line 2 through the end of line 1 farther from the first corner.
        lines.d[2] = KyrMathVector2D(-lines.d[1].GetY(), lines.d[1].GetX());
        lines.x1 = lines.e[0].DistanceTo(lines.x0) > lines.s[0].DistanceTo(lines.x0) ? lines.e[0] : lines.s[0];
        lines.l[2] = KyrMathLine2D(lines.x1, lines.d[2]);
        lines.s[2] = lines.e[2] = lines.x1;
    }
    return S_OK;
}

HRESULT KyrAnnExpChamfer::Compute2DPoints() {
    Lines lines;
    const HRESULT prepared = Prepare(lines);
    if (FAILED(prepared)) return prepared;
    switch (_chamferRepType) {
        case 2:
            return ComputeAcross(lines);
        case 3:
            return ComputeAlong(lines, lines.d[1], lines.d[2]);
        default:
            return E_FAIL;
    }
}

// Representation type 2: the dimension line runs across line 1, from line 1 to the point where the edges meet.
HRESULT KyrAnnExpChamfer::ComputeAcross(const Lines& lines) {
    const KyrMathVector2D& d1 = lines.d[0];
    const KyrMathVector2D along = KyrAnnMathServices::AnnOrientNormal(KyrMathVector2D(-d1.GetY(), d1.GetX()),
                                                                      _configuration);
    const KyrMathVector2D extension = KyrAnnMathServices::AnnOrientNormal(d1, _configuration);
    const double t0 = Tolerance(0);
    bool far = false;

    // The meeting point of the edges. It is far when it lies beyond the coordinate bound from the four ends of
    // the edges, taken at their mean (the chamfer's own neighbourhood wherever it lies in the view).
    KyrMathPoint2D m;
    const bool newer = _configuration.IsEffective(62100) != 0;
    if (Meet(lines.l[1], lines.l[2], m)) {
        if (newer) {
            const KyrMathVector2D sum = (lines.s[1] - KyrMathPoint2D()) + (lines.s[2] - KyrMathPoint2D()) +
                                        (lines.e[1] - KyrMathPoint2D()) + (lines.e[2] - KyrMathPoint2D());
            const KyrMathPoint2D mean = KyrMathPoint2D() + sum * 0.25;
            far = m.DistanceTo(mean) > t0;
        }
    } else if (newer) {
        far = true;
    } else {
        m = lines.x0 + (lines.x1 - lines.x0) * 0.5;
    }

    // The positioning point on the chamfer, from the pick (or the record) and the offset, or the offset from it.
    const KyrAnn2DGeometry chamfer(KyrAnnLine2D::Segment(lines.x0, lines.x1, _configuration));
    KyrMathPoint2D q;
    if (!_positioningPoint) {
        KyrMathPoint2D anchor;
        HRESULT hr = E_FAIL;
        const KyrAnnAnnotable* first = _annotables[0].get();
        if (dynamic_cast<const KyrAnnSelection*>(first)) {
            // A selection made without a pick asks at the first corner.
            const KyrMathPoint2D pick = _selectionPoints[0] ? *_selectionPoints[0] : lines.x0;
            hr = chamfer.GetAnchorPoint(kChamferType, pick, &extension, anchor, _associativities[0]);
        } else if (dynamic_cast<const KyrAnnParent*>(first)) {
            hr = chamfer.GetAnchorPoint(kChamferType, _associativities[0], &extension, anchor);
        }
        if (FAILED(hr)) return E_FAIL;
        if (FAILED(chamfer.GetRefPoint(kChamferType, anchor, extension, _offset, _positioningDomain,
                                       _associativities[0], q)))
            return E_FAIL;
        _computedPositioningPoint = q;
    } else {
        q = *_positioningPoint;
        // A picked chamfer placed by a point records its anchor from the pick all the same: a later build places
        // it by its offset from that anchor, which its record must then give back.
        if (dynamic_cast<const KyrAnnSelection*>(_annotables[0].get())) {
            KyrMathPoint2D anchor;
            const KyrMathPoint2D pick = _selectionPoints[0] ? *_selectionPoints[0] : lines.x0;
            if (FAILED(chamfer.GetAnchorPoint(kChamferType, pick, &extension, anchor, _associativities[0])))
                return E_FAIL;
        }
        int domain = _positioningDomain;
        if (FAILED(chamfer.GetPositioningData(kChamferType, q, extension, _associativities[0], _offset, domain)))
            return E_FAIL;
        _positioningDomain = KyrDimPositioningDomain(domain);
    }

    KyrMathPoint2D p1 = KyrMathLine2D(q, along).Project(m);
    bool outOfRange = false;
    if (_configuration.IsEffective(52002) && (std::fabs(p1.GetX()) > t0 || std::fabs(p1.GetY()) > t0)) {
        far = true;
        outOfRange = true;
    }
    const KyrMathPoint2D p2 = lines.l[0].Project(q);
    if (far && (newer || outOfRange)) p1 = p2 + along * 10.0;
    _description.SetPoint(1, p1);
    _description.SetPoint(2, p2);
    const KyrMathPoint2D& anchor = lines.x1.DistanceTo(p2) < lines.x0.DistanceTo(p2) ? lines.x1 : lines.x0;
    _description.SetPoint(4, anchor);
    _description.SetPoint(5, anchor);

    int left = 1, right = 1;
    _description.GetExtLineVisibility(left, right);
    left = 2;
    if (lines.line[0]->IsIncluded(p2, 1)) right = 2;
    _description.SetExtLineVisibility(left, right);
    return S_OK;
}

// Representation type 3: the chamfer's segment measured by a length expert along line 2, its extension lines
// along the other edge (across line 2 when the edges are parallel).
HRESULT KyrAnnExpChamfer::ComputeAlong(const Lines& lines, KyrMathVector2D d1, KyrMathVector2D d2) {
    if (KyrAnnMathToolbox::AreVectorsParallel(d1, d2, 1)) d2 = KyrMathVector2D(-d1.GetY(), d1.GetX());

    // The chamfer's segment, selected as a 2D line on the view plane.
    const KyrBaseUnknown_var element =
        KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D(lines.x0, lines.x1))));
    KyrAnnSelection selection(_viewPlane, element.get(), nullptr, 2);
    KyrAnnAnnotable* annotables[1] = {&selection};
    std::unique_ptr<KyrAnnExpert> length(
        _positioningPoint ? Create(KyrDrwDimType(2), _viewPlane, 1, annotables, *_positioningPoint, _positioningMode,
                                   _configuration)
                          : Create(KyrDrwDimType(2), _viewPlane, 1, annotables, _offset, _positioningDomain,
                                   _positioningMode, _configuration));
    if (!length) return E_FAIL;
    const double direction[2] = {d1.GetX(), d1.GetY()};
    const double extension[2] = {d2.GetX(), d2.GetY()};
    length->SetLineDirection(4, 4, direction, nullptr);
    length->SetExtLineDirection(extension);
    if (length->Run() != 1) return E_FAIL;

    KyrAnnDescription measured;
    length->GetDescription(measured);
    KyrMathPoint2D points[7];
    measured.GetPoints(points);
    _description.SetPoints(points);
    _description.SetValue(measured.GetValue());

    const KyrMathPoint2D p2 = _description.GetPoint(2);
    if (_count == 3) {
        const double t1 = Tolerance(1);
        if (std::fabs(lines.d[2].Cross(d2)) < t1 * t1)
            _description.SetPoint(5, lines.e[2].DistanceTo(p2) < lines.s[2].DistanceTo(p2) ? lines.e[2] : lines.s[2]);
    }
    if (!_positioningPoint) {
        length->GetPositioningPoint(_computedPositioningPoint);
    } else {
        length->GetPositioningData(_offset, _positioningDomain);
    }

    int left = 1, right = 1;
    _description.GetExtLineVisibility(left, right);
    for (int i = 0; i < _count; ++i)
        if (!lines.line[i]) KyrFatalError("myAnnLine", __FILE__, __LINE__);
    if (lines.line[1]->IsIncluded(_description.GetPoint(1), 1)) left = 2;
    if (_count == 3 && lines.line[2]->IsIncluded(p2, 1)) right = 2;
    _description.SetExtLineVisibility(left, right);
    return S_OK;
}
