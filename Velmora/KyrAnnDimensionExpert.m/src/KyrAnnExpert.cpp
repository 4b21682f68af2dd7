/*
 * Runs the common sequence that turns up to three selections into a finished dimension, with
 * derived experts replacing single steps. The constructors copy the selections into slots, the
 * setters choose the measuring mode and plane, and Run then checks the rules, obtains 3D and 2D
 * geometry, computes points and value, and carries the result into the view. Slot i of the
 * annotables, operators, geometries and associativities belongs to the same selection throughout.
 * The description collects the result, and its mode is the dimension type on which many steps
 * branch. Settings must be made before Run, and a failed step ends it.
 */
#include "KyrAnnExpert.h"

#include <cmath>

#include "KyrAnnExpertAnnotables.h"
#include "KyrAnnOperator3D2D.h"
#include "KyrAnnParent.h"
#include "KyrAnnSelection.h"
#include "KyrDibTolerances.h"
#include "KyrError.h"
#include "KyrInternalCheck.h"
#include "KyrAnnLine2D.h"
#include "KyrAnnMathServices.h"
#include "KyrMathLine2D.h"

namespace {
KyrCheckSource("Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpert");

// Stands in the description until a derived constructor sets its own type. ComputeValue has no
// case for it, so an expert left with it gives no value.
constexpr int kPlaceholderType = 20;
constexpr double kPi = 3.14159265358979323846;

// Curvilinear and arc lengths, whose rules differ from the others.
bool IsCurvilinear(int type) {
    return type == 3 || type == 22;
}

// Two view planes match when the host finds them identical within the tolerance (opposite directions differ).
bool PlanesMatch(const KyrMathPlane& a, const KyrMathPlane& b, double tolerance) {
    return KyrAnnMathServices::AreIdentical(a, b, tolerance) != 0;
}
}  // namespace

KyrAnnExpert::KyrAnnExpert(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                           const KyrMathPoint2D& point, AnnPositioningMode mode,
                           const KyrAnnConfiguration& configuration)
    : _description(kPlaceholderType, configuration), _cstMode(KyrCstVal_Mode_Measured), _configuration(configuration) {
    // Initialize must come first, because it clears the positioning point and sets default modes
    // that would overwrite the arguments.
    Initialize(viewPlane, count, annotables);
    _positioningPoint = point;
    _positioningMode = mode;
}

KyrAnnExpert::KyrAnnExpert(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables, double offset,
                           KyrDimPositioningDomain domain, AnnPositioningMode mode,
                           const KyrAnnConfiguration& configuration)
    : _description(kPlaceholderType, configuration), _cstMode(KyrCstVal_Mode_Measured), _configuration(configuration) {
    // The same order matters here: Initialize puts 5.0 in the offset and 2 in the domain, and the
    // arguments then replace them.
    Initialize(viewPlane, count, annotables);
    _offset = offset;
    _positioningDomain = domain;
    _positioningMode = mode;
}

KyrAnnExpert::~KyrAnnExpert() {
    _positioningPoint.reset();
    _limitingPoints.reset();
    _extLineDirection.reset();
    for (int i = 0; i < 3; ++i) {
        // The operator was built on the annotable of its slot, so it is released before it.
        _operators[i].reset();
        _annotables[i].reset();
        _selectionPoints[i].reset();
    }
}

void KyrAnnExpert::Initialize(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables) {
    _count = count;
    _workingPlane = viewPlane;
    _viewPlane = viewPlane;
    _trueDimension = 0;
    _slantAngle = 0.0;
    _perfoMode = 0;
    _limitingPoints.reset();
    // A missing first selection is reported but can't be returned from a constructor. The slots
    // stay empty, and CheckRules later makes Run fail.
    if (count != 0 && (!annotables || !annotables[0])) {
        KyrCheckPointer(nullptr, "");
    } else {
        // The tolerances depend on the view scale, so the range is set before any operator is
        // built with this configuration.
        if (count != 0) RangeByViewScale(*annotables[0]);
        for (int i = 0; i < count && i < 3; ++i) {
            if (!KyrCheckPointer(annotables[i], "")) break;
            KyrAnnExpertSlot slot = KyrAnnExpertTake(*annotables[i]);
            if (slot.kind == KyrAnnExpertSlotKind::Other) {
                KyrReportInternalCheck("", "", kyrCheckSource, __LINE__);
                // The slot stays empty and the others are still filled; CheckRules refuses an
                // empty slot below the count.
                continue;
            }
            if (!KyrCheckPointer(slot.copy.get(), "")) break;
            // The slot owns its copy, so the caller's array isn't needed after construction.
            _annotables[i] = std::move(slot.copy);
            _associativities[i] = slot.associativity;
            _selectionPoints[i] = slot.point;
        }
    }
    _extLineDirection.reset();
    _measuringMode = 3;
    _representationMode = 3;
    _offset = 5.0;
    _positioningDomain = KyrDimPositioningDomain(2);
    _angleCreationMode = 1;
    _computedAngleSector = -1;
    _positioningPoint.reset();
}

// The scale of the first selection's view ranges the lengths of the expert and of its description.
void KyrAnnExpert::RangeByViewScale(const KyrAnnAnnotable& first) {
    KyrBaseUnknown* view = KyrAnnExpertView(first);
    if (!view) return;
    const double scale = KyrDibTolerances::GetScaleFromObject(view);
    _configuration.SetRange(scale);
    // This is a copy of the description's configuration, so it has to be set back after the
    // change.
    KyrAnnConfiguration described = _description.GetConfiguration();
    described.SetRange(scale);
    _description.SetConfiguration(described);
}

// The kinds used here are 0 for the largest coordinate allowed, 1 for lengths and planes, 3 for
// comparing values and 4 for angles.
double KyrAnnExpert::Tolerance(int kind) const {
    return _configuration.GetTolerance(kind);
}

// ---- Run ----

int KyrAnnExpert::Run() {
    GkxTkCompatCtx context;
    return RunSteps();
}

int KyrAnnExpert::RunSteps() {
    if (FAILED(FillAsso())) return 0;
    if (FAILED(CheckRules())) return 0;
    // Failure here is no error: it means that the short way for parents doesn't apply, and the
    // three general steps supply the geometry instead. When it succeeds, they must be skipped,
    // since the geometry is already there.
    if (FAILED(Generate3D2DPerfoMode())) {
        if (FAILED(DispatchOperator3D2D())) return 0;
        if (FAILED(Generate3D())) return 0;
        if (FAILED(Generate2D())) return 0;
    }
    // From here on both ways have filled the 2D geometry. The points must exist before
    // CheckDimension tests them and ComputeValue measures them, and Project comes last because it
    // rewrites them in view coordinates.
    if (FAILED(CheckLocal2DRules())) return 0;
    if (FAILED(Compute2DPoints())) return 0;
    if (FAILED(ApplyGraphics())) return 0;
    if (FAILED(CheckDimension())) return 0;
    if (FAILED(ComputeValue())) return 0;
    if (FAILED(Project())) return 0;
    return 1;
}

HRESULT KyrAnnExpert::FillAsso() {
    if (_description.GetMode() == 14)
        for (KyrAnnAssociativity& associativity : _associativities) associativity.SetInt(3, 3);
    return S_OK;
}

HRESULT KyrAnnExpert::CheckRules() {
    if (_count == 0 || !_annotables[0]) return E_FAIL;
    const KyrMathPlane first = KyrAnnExpertViewPlane(*_annotables[0]);
    // One dimension lives in one view, so each further selection must have the view plane of the
    // first.
    for (int i = 1; i < _count && i < 3; ++i)
        if (!_annotables[i] || !PlanesMatch(KyrAnnExpertViewPlane(*_annotables[i]), first, Tolerance(1))) return E_FAIL;
    // The selections' own view plane replaces the one given to the constructor, before the derived
    // rules run.
    _viewPlane = first;
    return CheckLocalRules();
}

HRESULT KyrAnnExpert::Generate3D2DPerfoMode() {
    if (_measuringMode == 5) return E_FAIL;
    if (!KyrCheckPointer(_annotables[0].get(), "")) return E_UNEXPECTED;
    const int type = _description.GetMode();
    const bool oneOfAKind = type == 4 || type == 7 || type == 8 || type == 11 || type == 12;
    // The short way needs a plain parent in the first slot, no limiting points, and two or more
    // selections for types 4, 7, 8, 11 and 12. Mode 5 has already been excluded above.
    if (!KyrAnnExpertIsExactlyParent(*_annotables[0]) || _limitingPoints || (oneOfAKind && _count <= 1)) return E_FAIL;
    for (int i = 0; i < _count && i < 3; ++i) {
        if (!KyrCheckBool(!_operators[i], "")) return E_UNEXPECTED;
        if (!KyrCheckPointer(_annotables[i].get(), "")) return E_UNEXPECTED;
        if (!KyrCheckBool(KyrAnnExpertIsExactlyParent(*_annotables[i]), "")) return E_UNEXPECTED;
        if (!KyrCheckBool(PlanesMatch(KyrAnnExpertViewPlane(*_annotables[i]), _workingPlane, Tolerance(1)), ""))
            return E_UNEXPECTED;
        // The cast is valid only because the type was checked just above. The parent's 2D data is
        // computed before its geometry is read.
        static_cast<KyrAnnParent&>(*_annotables[i]).Compute2DDataFor3DParent();
        _annotables[i]->Get3DWFGeometry(_geometries3D[i]);
        _annotables[i]->Get2DGeometry(_geometries2D[i], 0);
        KyrAnnExpertFillAssociativity(*_annotables[i], _associativities[i]);
    }
    return S_OK;
}

HRESULT KyrAnnExpert::DispatchOperator3D2D() {
    if (!KyrCheckPointer(_annotables[0].get(), "")) return E_UNEXPECTED;
    // A torus face takes its own route and is finished here; any other single selection gets
    // E_FAIL from it and goes on to the loop.
    if (_count == 1 && SUCCEEDED(DispatchTorus())) return S_OK;
    for (int i = 0; i < _count && i < 3; ++i) {
        if (!KyrCheckPointer(_annotables[i].get(), "")) return E_UNEXPECTED;
        if (!KyrCheckBool(!_operators[i], "")) return E_UNEXPECTED;
        const KyrAnnAnnotable& annotable = *_annotables[i];
        if (KyrAnnExpertType(annotable) != 1) continue;
        // Wireframe can give its 3D geometry itself, so no operator is made. The empty operator
        // slot later tells Generate2D to ask the annotable for its 2D geometry. Mode 5 and
        // limiting points still need an operator.
        if (KyrAnnExpertIsWireframeSelection(annotable) && _measuringMode != 5 && !_limitingPoints) {
            annotable.Get3DWFGeometry(_geometries3D[i]);
            continue;
        }
        _operators[i] = KyrAnnExpertOperator(KyrAnnExpertPlaneOf(_workingPlane, annotable), annotable, _configuration);
    }
    return S_OK;
}

// One selection of a torus face is seen alone: how the face lies against the working plane tells the selection
// what it stands for, and one operator sees it. E_FAIL for anything else.
HRESULT KyrAnnExpert::DispatchTorus() {
    auto* selection = dynamic_cast<KyrAnnSelection*>(_annotables[0].get());
    KyrAnnSurfType surface{};
    if (!selection || FAILED(selection->GetSurfType(surface)) || int(surface) != 5) return E_FAIL;
    const KyrMathPlane plane = KyrAnnExpertPlaneOf(_workingPlane, *selection);
    // Starting at 3 means that nothing is told to the selection unless GetOrientation answers 0 or
    // 1. For an answer of 1, type 24 or 25 gives 1, type 2 gives 2 and the others give 3.
    int orientation = 3;
    selection->GetOrientation(plane, orientation);
    const int type = _description.GetMode();
    if (orientation == 0)
        selection->SetSecondInfo(0);
    else if (orientation == 1)
        selection->SetSecondInfo(type == 24 || type == 25 ? 1 : type == 2 ? 2 : 3);
    _operators[0] = KyrAnnExpertOperator(plane, *selection, _configuration);
    return S_OK;
}

HRESULT KyrAnnExpert::Generate3D() {
    for (int i = 0; i < 3; ++i) {
        // Slots without an operator keep the 3D geometry that DispatchOperator3D2D may have
        // stored.
        if (!_operators[i]) continue;
        KyrBaseUnknown_var cell;
        _operators[i]->View(_geometries3D[i], _associativities[i], cell);
    }
    return S_OK;
}

HRESULT KyrAnnExpert::Generate2D() {
    if (_count < 1) return E_FAIL;
    int handled = 0;
    for (int i = 0; i < _count && i < 3; ++i) {
        if (_operators[i])
            _operators[i]->Project(_geometries3D[i], _geometries2D[i]);
        else if (_annotables[i])
            _annotables[i]->Get2DGeometry(_geometries2D[i], _trueDimension);
        else
            continue;
        ++handled;
    }
    if (handled < 1 || handled > 3) return E_FAIL;
    // The first slots up to the number handled must have real geometry; type 0 means that nothing
    // was produced.
    for (int i = 0; i < handled; ++i)
        if (int(_geometries2D[i].GetGeometryType()) == 0) return E_FAIL;
    return S_OK;
}

HRESULT KyrAnnExpert::CheckLocal2DRules() {
    for (int i = 0; i < _count && i < 3; ++i) {
        const KyrAnnLine2D* line = _geometries2D[i].AsLine();
        // A line shorter than the length tolerance has no usable direction. Geometry that isn't a
        // line passes untested.
        if (line && line->GetStart().DistanceTo(line->GetEnd()) < Tolerance(1)) return E_FAIL;
    }
    return S_OK;
}

HRESULT KyrAnnExpert::ApplyGraphics() {
    return S_OK;
}

// Zero-length dimensions pass only where the type or its mode allows them; the ends must be finite numbers
// within the coordinate bound (a NaN compares false against any bound, so it is refused on its own).
HRESULT KyrAnnExpert::CheckDimension() {
    const KyrMathPoint2D p1 = _description.GetPoint(1), p2 = _description.GetPoint(2);
    const int type = _description.GetMode();
    if (p1.DistanceTo(p2) < Tolerance(1)) {
        const bool constrained = _cstMode == KyrCstVal_Mode_Constrained;
        if (type == 0 && _configuration.IsNullDimAvailable()) return S_OK;
        // A line of no length in type 4 passes only in constrained mode, in type 1 not at all, and
        // in types 3 and 22 it passes on to the coordinate test.
        if (!IsCurvilinear(type) && !((type == 0 || type == 4) && constrained)) return E_FAIL;
    }
    const double bound = Tolerance(0);
    for (double coordinate : {p1.GetX(), p1.GetY(), p2.GetX(), p2.GetY()})
        if (!std::isfinite(coordinate) || std::fabs(coordinate) > bound) return E_FAIL;
    return S_OK;
}

HRESULT KyrAnnExpert::ComputeValue() {
    // Connectors are measured apart by a sub-expert. The _subExpert flag stops that one from
    // creating another in turn.
    for (const auto& annotable : _annotables)
        if (annotable && !_subExpert && KyrAnnExpertIsApplicativeConnector(*annotable)) return ValueFromConnectors();
    const KyrMathPoint2D p1 = _description.GetPoint(1), p2 = _description.GetPoint(2);
    const double d = p1.DistanceTo(p2);
    const double tolerance = Tolerance(3);
    // The measured value where it agrees with the dimension line's length within the value tolerance.
    auto agreeing = [&](double measured) { return std::fabs(measured - d) < tolerance ? measured : d; };
    const KyrAnnCircle2D* circle = _geometries2D[0].AsCircle();
    const double radius = circle ? circle->GetRadius() : 0.0;
    // Types 0 to 2 and 24 to 26 compare the anchors' distance with the line, 5 to 8 the radius, 9
    // to 12 the diameter. For type 9, radius 5 and a line of 10.2 with a tolerance of 0.01, the
    // difference of 0.2 is too large and the value is 10.2. Types without a case need their own
    // ComputeValue.
    switch (_description.GetMode()) {
        case 0:
        case 1:
        case 2:
        case 24:
        case 25:
        case 26:
            _description.SetValue(agreeing(_description.GetPoint(4).DistanceTo(_description.GetPoint(5))));
            return S_OK;
        case 5:
        case 6:
        case 7:
        case 8:
            _description.SetValue(circle ? agreeing(radius) : d);
            return S_OK;
        case 9:
        case 10:
        case 11:
        case 12:
            _description.SetValue(circle ? agreeing(2.0 * radius) : d);
            return S_OK;
        default:
            return E_FAIL;
    }
}

// The value measured on applicative connectors: by a sub-expert of the same type and selections, whose value
// replaces this description's (its points stay).
HRESULT KyrAnnExpert::ValueFromConnectors() {
    KyrAnnAnnotable* annotables[3] = {_annotables[0].get(), _annotables[1].get(), _annotables[2].get()};
    // The positioning point can be (0, 0) because only the value is taken from this expert, not
    // its points.
    std::unique_ptr<KyrAnnExpert> sub(
        Create(_type, _workingPlane, _count, annotables, KyrMathPoint2D(0.0, 0.0), _positioningMode, _configuration));
    if (!sub) return E_FAIL;
    // Must be set before SetLineDirection, since SetTrueDimension fills connectors with 3 for a
    // sub-expert and 2 otherwise.
    sub->_subExpert = 1;
    sub->SetLineDirection(_measuringMode, _representationMode, nullptr, nullptr);
    for (int i = 0; i < 3; ++i) {
        KyrAnnAnnotable* annotable = sub->_annotables[i].get();
        if (!annotable || !KyrAnnExpertIsApplicativeConnector(*annotable)) continue;
        annotable->FillDataForAnnApplicativeConnector(1);
        // The connector's data has just been refilled, so a selection's 2D data is computed again
        // before the run reads it.
        if (auto* selection = dynamic_cast<KyrAnnSelection*>(annotable)) selection->Compute2DDataFor3DSelection();
    }
    if (sub->_count != _count || sub->Run() != 1) return E_FAIL;
    _description.SetValue(sub->_description.GetValue());
    return S_OK;
}

// A true-3D dimension computed in its own plane is carried into the view: every point goes to 3D and is
// projected along the view's normal.
HRESULT KyrAnnExpert::Project() {
    if (_measuringMode != 5 || _representationMode != 5) return S_OK;
    const int type = _description.GetMode();
    const double tolerance = Tolerance(1);
    // A plane seen edge-on would flatten the dimension to a line, so it is refused for types other
    // than 3.
    if (type != 3 && std::fabs(_trueDimPlane.GetNormal().Dot(_viewPlane.GetNormal())) < tolerance) return E_FAIL;
    for (int i = 0; i < 3; ++i) _viewGeometries2D[i] = _geometries2D[i];
    KyrMathPoint2D points[7];
    _description.GetPoints(points);
    auto toView = [this](const KyrMathPoint2D& point) { return _viewPlane.To2D(_trueDimPlane.To3D(point)); };
    // An angle keeps its arc through the middle of its sector as the view shows it: the radius is measured
    // towards the view's bisector carried back into the angle's plane.
    double radius = 0.0;
    if (type == 4) {
        const KyrMathPoint2D a = toView(points[2]), b = toView(points[0]), c = toView(points[1]);
        // The middle of the two ends as seen: for a vertex at (0, 0) and ends at (4, 0) and (0,
        // 4), this is (2, 2). It gives the bisector's direction, not the radius.
        const KyrMathPoint2D q = a + ((b - a) + (c - a)) * 0.5;
        KyrMathPoint hit = _viewPlane.To3D(q);
        AlongViewNormal(hit, hit);
        const KyrMathVector2D towards = _trueDimPlane.To2D(hit) - points[2];
        const KyrMathDirection2D unit(towards);
        // The radius is laid off in the angle's own plane, where the arc is a true circle, and
        // only then carried to the view, where that length may shrink.
        const KyrMathPoint2D onArc = points[2] + unit * points[2].DistanceTo(points[0]);
        radius = toView(onArc).DistanceTo(a);
    }
    // The angle's radius is computed above because it needs the points still in plane coordinates;
    // after this loop they are view coordinates.
    for (KyrMathPoint2D& point : points) point = toView(point);
    if (type == 4) {
        const KyrMathDirection2D u(points[0] - points[2]), w(points[1] - points[2]);
        // SetTrueDimension moved the positioning point into the plane, so it comes back through
        // toView before it is measured against the vertex.
        if (_positioningPoint) radius = points[2].DistanceTo(toView(*_positioningPoint));
        // Projection can leave the two ends at different distances from the vertex, so both are
        // placed again at one radius.
        points[0] = points[2] + u * radius;
        points[1] = points[2] + w * radius;
    }
    _description.SetPoints(points);
    return S_OK;
}

// The point where the line through a 3D point along the view's normal meets the true-dimension plane; false,
// hit untouched, when the plane is seen edge-on.
bool KyrAnnExpert::AlongViewNormal(const KyrMathPoint& point, KyrMathPoint& hit) const {
    const KyrMathVector normal = _viewPlane.GetNormal();
    const double along = normal.Dot(_trueDimPlane.GetNormal());
    if (std::fabs(along) < Tolerance(1)) return false;
    // Solves for the step along the view normal. With view normal (0, 0, 1), a plane through the
    // origin with normal (0, 0.6, 0.8) and the point (0, 4, 0), the step is -2.4 / 0.8 = -3 and
    // the hit is (0, 4, -3). The right side is computed before hit is assigned, so both arguments
    // may be the same point.
    hit = point + normal * ((_trueDimPlane.GetOrigin() - point).Dot(_trueDimPlane.GetNormal()) / along);
    return true;
}

// ---- Settings and results ----

HRESULT KyrAnnExpert::SetLineDirection(int measuringMode, int representationMode, const double* direction,
                                       const KyrMathPlane* plane) {
    // The rules depend on the type, so the derived constructor must have set it before this is
    // called.
    const int type = _description.GetMode();
    const bool curvilinear = IsCurvilinear(type);
    // Types 3 and 22 have no measure along a fixed view axis, so modes 1 and 2 become 3 for them.
    _measuringMode = curvilinear && (measuringMode == 1 || measuringMode == 2) ? 3 : measuringMode;
    _representationMode = representationMode;
    // Apart from those two types, the dimension must be drawn in the mode in which it is measured.
    const bool allowed = curvilinear ? _measuringMode == 3 || _measuringMode == 5 || _measuringMode == 6
                                     : representationMode == _measuringMode;
    if (!KyrCheckBool(allowed, "")) return E_UNEXPECTED;
    auto inView = [this] {
        _workingPlane = _viewPlane;
        _trueDimension = 0;
    };
    switch (_measuringMode) {
        case 1:
        case 2:
        case 3:
            inView();
            return S_OK;
        case 4:
            inView();
            if (!direction) {
                // The call fails, but the expert is left in mode 3 with the working plane already
                // set to the view.
                _measuringMode = _representationMode = 3;
                return E_FAIL;
            }
            _measuringDirection[0] = direction[0];
            _measuringDirection[1] = direction[1];
            return S_OK;
        case 5:
            return SetTrueDimension(plane);
        case 6:
            // Measured as the producing feature gives it: curvilinear lengths only.
            if (!KyrCheckBool(type != 22, "")) return E_UNEXPECTED;
            if (type == 3) {
                _trueDimension = 1;
                _workingPlane = _trueDimPlane = _viewPlane;
                return S_OK;
            }
            [[fallthrough]];
        default:
            // Reached by unknown modes and by mode 6 for types that aren't curvilinear. The caller
            // gets E_FAIL, while the expert falls back to mode 3 in the view.
            _measuringMode = _representationMode = 3;
            inView();
            return E_FAIL;
    }
}

// Measuring mode 5: every selection must be 3D; the plane given, or the reference plane of the geometry,
// becomes the working and true-dimension plane, and the positioning and selection points move into it.
HRESULT KyrAnnExpert::SetTrueDimension(const KyrMathPlane* plane) {
    const int type = _description.GetMode();
    for (int i = 0; i < _count && i < 3; ++i) {
        if (!KyrCheckPointer(_annotables[i].get(), "")) return E_UNEXPECTED;
        // A connector measures the element it wraps.
        if (KyrAnnExpertIsApplicativeConnector(*_annotables[i]))
            _annotables[i]->FillDataForAnnApplicativeConnector(_subExpert ? 3 : 2);
        if (KyrAnnExpertType(*_annotables[i]) != 1) return E_FAIL;
    }
    if (plane) {
        _workingPlane = _trueDimPlane = *plane;
        _trueDimension = 1;
    } else if (_representationMode == 5) {
        KyrMathPlane reference;
        const int found =
            _count == 1 || _count == 2
                ? KyrAnnExpertRefPlane(_viewPlane, _annotables[0].get(), _count == 2 ? _annotables[1].get() : nullptr,
                                       _configuration, reference)
                : -1;
        // A result of 0 means that a reference plane was found. A result of 1 is accepted only for
        // a single selection of type 3, which is then measured in the view plane. Anything else
        // falls back to mode 3 and fails.
        if (found == 0 || (found == 1 && _count == 1 && type == 3)) {
            _trueDimPlane = found == 0 ? reference : _viewPlane;
            _workingPlane = _trueDimPlane;
            _trueDimension = 1;
            for (int i = 0; i < _count; ++i) _annotables[i]->SetTrueDimPlane(_trueDimPlane);
        } else {
            _measuringMode = _representationMode = 3;
            return E_FAIL;
        }
    } else {
        // Without a plane and without representation mode 5, only the curvilinear types can get
        // here, because SetLineDirection requires equal modes for the others.
        if (!KyrCheckBool(IsCurvilinear(type), "")) return E_UNEXPECTED;
        _workingPlane = _trueDimPlane = _viewPlane;
        _trueDimension = 1;
    }
    // A point of the view goes to the true-dimension plane along the view's normal.
    auto carried = [this](const KyrMathPoint2D& point, KyrMathPoint2D& moved) {
        KyrMathPoint hit;
        if (!AlongViewNormal(_viewPlane.To3D(point), hit)) return false;
        moved = _trueDimPlane.To2D(hit);
        return true;
    };
    // Points are rewritten in place, so their view coordinates are gone afterwards. A positioning
    // point that can't be carried is an error, while a selection point then keeps its old
    // coordinates.
    if (_positioningPoint && !carried(*_positioningPoint, *_positioningPoint)) return E_FAIL;
    for (auto& point : _selectionPoints)
        if (point) carried(*point, *point);
    return S_OK;
}

HRESULT KyrAnnExpert::GetPositioningData(double& offset, KyrDimPositioningDomain& domain) {
    offset = _offset;
    domain = _positioningDomain;
    return S_OK;
}

// The base has no angle modes: it ignores the argument and only forgets the computed sector.
HRESULT KyrAnnExpert::SetAngleCreationMode(int) {
    _computedAngleSector = -1;
    return S_OK;
}

int KyrAnnExpert::GetComputedAngleSector() {
    return -1;
}

HRESULT KyrAnnExpert::SetChamferRepType(int) {
    return E_FAIL;
}

HRESULT KyrAnnExpert::GetDescription(KyrAnnDescription& description) const {
    description = _description;
    return S_OK;
}

HRESULT KyrAnnExpert::GetAssociativity(int i, KyrAnnAssociativity& associativity) const {
    // Callers count selections from 1, so 1 reads slot 0 and 3 reads slot 2.
    if (i < 1 || i > 3) return E_INVALIDARG;
    associativity = _associativities[i - 1];
    return S_OK;
}

HRESULT KyrAnnExpert::GetPositioningPoint(KyrMathPoint2D& point) const {
    point = _computedPositioningPoint;
    return S_OK;
}

HRESULT KyrAnnExpert::SetAngle(double degrees) {
    _slantAngle = degrees;
    return S_OK;
}

HRESULT KyrAnnExpert::SetCstMode(const KyrUnicodeString& mode) {
    _cstMode = mode;
    return S_OK;
}

HRESULT KyrAnnExpert::SetExtLineDirection(const double* direction) {
    if (!direction) return E_FAIL;
    // The two numbers are copied, so the caller's array needn't outlive the call.
    _extLineDirection = std::array<double, 2>{direction[0], direction[1]};
    return S_OK;
}

HRESULT KyrAnnExpert::SetGeometricAngleComputation(KyrAnnAngleComputation computation) {
    _angleComputation = computation;
    return S_OK;
}

HRESULT KyrAnnExpert::SetHalfDimMode(unsigned char mode) {
    _halfDimMode = mode;
    return S_OK;
}

HRESULT KyrAnnExpert::SetLimitingPoints(const KyrAnnLimitingPoints* points) {
    // The points are copied, and null leaves earlier ones in place. Having limiting points also
    // turns off the short way for parents and the direct use of wireframe geometry.
    if (points) _limitingPoints = std::make_unique<KyrAnnLimitingPoints>(*points);
    return S_OK;
}

HRESULT KyrAnnExpert::SetOriginBuild(KyrDrwDimBuildOrigin origin) {
    _buildOrigin = origin;
    return S_OK;
}

HRESULT KyrAnnExpert::IsSlantable(unsigned char* slantable) {
    if (!slantable) return E_FAIL;
    // Slanting makes sense when the line through the anchors runs along the dimension line; the
    // angle between the two must stay below the angular tolerance.
    const KyrMathVector2D line = _description.GetPoint(2) - _description.GetPoint(1);
    const KyrMathVector2D anchors = _description.GetPoint(5) - _description.GetPoint(4);
    *slantable = std::fabs(anchors.GetAngleTo(line)) < Tolerance(4) ? 1 : 0;
    return S_OK;
}

HRESULT KyrAnnExpert::ComputeSlantedPoints(const KyrMathDirection2D* direction) {
    if (!direction) return E_FAIL;
    if (_slantAngle == 0.0) return S_OK;
    const double alpha = _slantAngle * kPi / 180.0;
    const double x = direction->GetX(), y = direction->GetY();
    // Turns the direction counter-clockwise by the slant angle: (0, 1) at 30 degrees becomes about
    // (-0.5, 0.866). With anchors (0, 0) and (10, 0) and the dimension line at y = 6, the ends
    // move to about (-3.46, 6) and (6.54, 6), so the length stays 10.
    const KyrMathVector2D turned(x * std::cos(alpha) - y * std::sin(alpha), y * std::cos(alpha) + x * std::sin(alpha));
    const KyrMathLine2D through4(_description.GetPoint(4), turned), through5(_description.GetPoint(5), turned);
    unsigned char slantable = 0;
    if (FAILED(IsSlantable(&slantable))) return E_FAIL;
    // S_FALSE still counts as success for a caller that tests FAILED, and the points are left as
    // they were.
    if (!slantable) return S_FALSE;
    const KyrMathLine2D line(_description.GetPoint(1), _description.GetPoint(2) - _description.GetPoint(1));
    KyrMathPoint2D p1, p2;
    // Both intersections are found before either point is written, so a failure, as with parallel
    // lines, leaves the description unchanged.
    if (line.Intersect(through4, p1) != 1 || line.Intersect(through5, p2) != 1) return E_FAIL;
    _description.SetPoint(1, p1);
    _description.SetPoint(2, p2);
    return S_OK;
}
