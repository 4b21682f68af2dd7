/*
 * Recomputes a dimension's description from inputs stored beforehand by the setters. Compute asks
 * the derived class for the support plane, the parents and the move data, configures a
 * KyrAnnExpert with them, runs it, reads back position, points, sector and value, and then
 * replaces the caller's description. The setters must therefore come before Compute, and
 * GetComputedSector reflects a run only after it. The object owns its copies of the location
 * point, direction and limiting points, while parents and expert last for one computation.
 */
#include "KyrDrwDimRepAdapter.h"

#include <algorithm>

#include "KyrAnnDescription.h"
#include "KyrAnnExpert.h"
#include "KyrAnnLimitingPoints.h"
#include "KyrAnnParent.h"
#include "KyrCstModes.h"
#include "KyrError.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"

KyrCheckSource("Velmora\\KyrAnnDimensionRep.m\\src\\KyrDrwDimRepAdapter");

KyrImplementClass(KyrDrwDimRepAdapter, Implementation, KyrBaseUnknown, KyrNull);

namespace {
// The parents a computation was given, deleted on every return.
void ReleaseParents(KyrAnnAnnotable** parents) {
    // Covers the full array whatever the count was; deleting a null slot has no effect.
    for (int i = 0; i < 3; ++i) {
        delete parents[i];
        parents[i] = nullptr;
    }
}
}  // namespace

KyrDrwDimRepAdapter::KyrDrwDimRepAdapter() = default;

KyrDrwDimRepAdapter::~KyrDrwDimRepAdapter() {
    delete _locationPoint;
    delete[] _direction;
    delete[] _computedPoints;
    delete _limitingPoints;
}

// Inputs are copied, so the caller keeps its own. A null point or null limiting points clear the
// stored ones, but a null direction leaves the previous direction in place.
HRESULT KyrDrwDimRepAdapter::SetLocationData(KyrMathPoint2D* point, KyrDrwDimMeasuringMode measuringMode,
                                             KyrDrwDimRepresentationMode representationMode, double* direction,
                                             KyrAnnLimitingPoints* limitingPoints, double offset) {
    // Tested before anything is changed, and on the argument itself: a direction stored by an
    // earlier call does not satisfy measuring mode 4.
    if (measuringMode == 4 && !KyrCheckPointer(direction, "")) return E_UNEXPECTED;
    delete _locationPoint;
    _locationPoint = point ? new KyrMathPoint2D(*point) : nullptr;
    if (direction) {
        if (!_direction) _direction = new double[2];
        _direction[0] = direction[0];
        _direction[1] = direction[1];
    }
    delete _limitingPoints;
    _limitingPoints = limitingPoints ? new KyrAnnLimitingPoints(*limitingPoints) : nullptr;
    _measuringMode = measuringMode;
    _representationMode = representationMode;
    // An offset given through SetMoveData takes precedence over the one passed here, whichever
    // call comes later.
    if (!_moveDataSet) _offset = offset;
    return S_OK;
}

HRESULT KyrDrwDimRepAdapter::SetMoveData(AnnPositioningMode mode, KyrDimPositioningDomain domain, double offset) {
    _positioningMode = mode;
    _positioningDomain = domain;
    _offset = offset;
    _moveDataSet = 1;
    return S_OK;
}

// Without a previous SetMoveData the derived class is first given the chance to fill the three
// members; otherwise they are answered as stored.
HRESULT KyrDrwDimRepAdapter::GetMoveData(AnnPositioningMode& mode, KyrDimPositioningDomain& domain, double& offset) {
    if (!_moveDataSet) ComputeMoveData();
    mode = _positioningMode;
    domain = _positioningDomain;
    offset = _offset;
    return S_OK;
}

HRESULT KyrDrwDimRepAdapter::SetAngularSector(KyrDrwDimAngleSector sector) {
    _requestedSector = sector;
    return S_OK;
}

HRESULT KyrDrwDimRepAdapter::GetComputedSector(KyrDrwDimAngleSector& sector) {
    sector = _computedSector;
    return S_OK;
}

HRESULT KyrDrwDimRepAdapter::SetGeometricAngleComputation(KyrAnnAngleComputation computation) {
    _angleComputation = computation;
    return S_OK;
}

HRESULT KyrDrwDimRepAdapter::SetSlantAngle(double angle) {
    _slantAngle = angle;
    return S_OK;
}

HRESULT KyrDrwDimRepAdapter::SetOldValue(double value) {
    _oldValue = value;
    return S_OK;
}

HRESULT KyrDrwDimRepAdapter::Compute(KyrAnnDescription& description, KyrDrwDimBuildOrigin origin) {
    // Declared outside the try so that the cleanup below also reaches them after a KyrError, which
    // is released and turned into E_FAIL.
    KyrAnnAnnotable* parents[3] = {nullptr, nullptr, nullptr};
    KyrAnnExpert* expert = nullptr;
    HRESULT rc = E_FAIL;
    try {
        GkxTkCompatCtx guard;
        rc = ComputeGuarded(description, origin, parents, expert);
    } catch (KyrError* error) {
        if (error) error->Release();
        rc = E_FAIL;
    }
    // The expert is deleted before the parents it was created with.
    delete expert;
    ReleaseParents(parents);
    return rc;
}

HRESULT KyrDrwDimRepAdapter::ComputeGuarded(KyrAnnDescription& description, KyrDrwDimBuildOrigin origin,
                                            KyrAnnAnnotable** parents, KyrAnnExpert*& expert) {
    _type = KyrDrwDimType(description.GetMode());
    const KyrAnnConfiguration configuration = description.GetConfiguration();
    // The outcome is built apart and assigned to the caller's description as the last step, so a
    // failed run does not overwrite it with a partial result.
    KyrAnnDescription result(_type, configuration);
    KyrMathPlane plane;
    if (FAILED(GetSupportPlane(plane))) return E_FAIL;
    int count = 0;
    if (FAILED(GetAnnParents(count, parents, description, configuration))) return E_FAIL;
    // Keeps the count within the three slots of the parents array: 5 becomes 3 and -1 becomes 0.
    count = std::clamp(count, 0, 3);

    // The location point is turned into one indication point for each of the first two parents. A
    // parent that is no KyrAnnParent is left as it is.
    if (_type == 0 && _locationPoint && count >= 2) {
        KyrMathPoint2D first, second;
        EvalNewPtldcPoints(description, *_locationPoint, first, second);
        if (auto* parent = dynamic_cast<KyrAnnParent*>(parents[0])) parent->SetIndicationPoint(first);
        if (auto* parent = dynamic_cast<KyrAnnParent*>(parents[1])) parent->SetIndicationPoint(second);
    }
    // Runs before the expert is created because it may refresh the mode, domain and offset that
    // the choice below uses.
    ComputeMoveData();

    // Positioning mode 0 or origin 15 places the dimension by the location point, which must then
    // have been set. Other cases use the offset and its domain.
    if (_positioningMode == 0 || origin == 15) {
        if (!KyrCheckPointer(_locationPoint, "")) return E_UNEXPECTED;
        expert = KyrAnnExpert::Create(_type, plane, count, parents, *_locationPoint, _positioningMode, configuration);
    } else {
        expert = KyrAnnExpert::Create(_type, plane, count, parents, _offset, _positioningDomain, _positioningMode,
                                      configuration);
    }
    if (!KyrCheckPointer(expert, "")) return E_UNEXPECTED;

    expert->SetAngle(_slantAngle);
    // The expert takes a flag here: half-dimension mode 2 gives 1, and another mode gives 0.
    expert->SetHalfDimMode(description.GetHalfDimMode() == 2 ? 1 : 0);
    expert->SetOriginBuild(origin);
    // The status is kept and tested just before Run, which is not started when the direction was
    // refused.
    const HRESULT direction = expert->SetLineDirection(_measuringMode, _representationMode, _direction, nullptr);
    expert->SetLimitingPoints(_limitingPoints);
    if (_type == 4) {
        // A frozen dimension passes 0 in place of the requested sector.
        expert->SetAngleCreationMode(IsAFrozenDim() ? 0 : _requestedSector);
        expert->SetGeometricAngleComputation(_angleComputation);
    }
    if (description.GetChamferRepType() == 2) expert->SetChamferRepType(2);
    // The interface is asked of this object itself. Without it, or with a mode other than 1 or 2,
    // the expert keeps its own constraint mode.
    KyrIAnnDimConstraintGeomHandler_var handler(static_cast<KyrBaseUnknown*>(this));
    if (handler) {
        int mode = 0;
        handler->GetConstraintMode(mode);
        if (mode == 1)
            expert->SetCstMode(KyrCstVal_Mode_Measured);
        else if (mode == 2)
            expert->SetCstMode(KyrCstVal_Mode_Constrained);
    }
    if (FAILED(direction) || expert->Run() == 0) return E_FAIL;

    // Replaces the stored offset and domain with those the expert reports, so they are the
    // starting values for later calls.
    expert->GetPositioningData(_offset, _positioningDomain);
    expert->GetDescription(result);
    // Comes before the points and value are read, so that a derived class's adjustments appear in
    // both.
    AdjustDescription(result);
    _computedSector = KyrDrwDimAngleSector(expert->GetComputedAngleSector());
    // The seven points are allocated at the first successful run and reused by later ones.
    if (!_computedPoints) _computedPoints = new KyrMathPoint2D[7];
    result.GetPoints(_computedPoints);
    // Type 4 is kept in radians although the description gives degrees: 90 is stored as about
    // 1.5708. Other types are stored unscaled.
    _computedValue = result.GetValue() * (_type == 4 ? KyrDegreeToRadian : 1.0);
    SetAssociativityPos(_type, expert);

    // These settings come from the caller's description and overwrite the expert's before the
    // assignment. Half-dimension mode 2 forces line kind 2 whatever the caller's kind was.
    const int halfDimMode = description.GetHalfDimMode();
    result.SetHalfDimMode(halfDimMode);
    result.SetDimLineKind(halfDimMode == 2 ? 2 : description.GetDimLineKind());
    result.SetRepresentation(description.GetRepresentation());
    result.SetOneSymbol(description.GetOneSymbol());
    description = result;
    return S_OK;
}

// Works on a copy, so the caller's description keeps its points. The copy's old points become its
// current ones, its dimension line is moved to the given point, and points 1 and 2 are read from
// the result.
HRESULT KyrDrwDimRepAdapter::EvalNewPtldcPoints(const KyrAnnDescription& description, const KyrMathPoint2D& point,
                                                KyrMathPoint2D& first, KyrMathPoint2D& second) {
    KyrAnnDescription copy(description);
    KyrMathPoint2D old[7];
    copy.GetOldPoints(old);
    copy.SetPoints(old);
    copy.MoveDimensionLine(point);
    first = copy.GetPoint(1);
    second = copy.GetPoint(2);
    return S_OK;
}
