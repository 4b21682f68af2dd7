/*
 * Holds a dimension's definition as plain values that a command reads back through getters. Two
 * mechanisms make a getter answer E_FAIL: a bit in _failing, set through SetFailing for the
 * getters named in the enum, and a "given" flag for values that have no default. Which pairs of
 * modes a dimension line may take is not kept in the object but in the session, so one decision
 * applies to all definitions of that dimension type in the session.
 */
#include "KyrDimensionDefinition.h"

#include <map>
#include <tuple>

#include "KyrHostSession.h"

namespace {
// Holds only explicit decisions, keyed by dimension type, measuring mode and representation mode.
// A missing key means the default range applies.
struct DefinitionState : KyrSessionState {
    std::map<std::tuple<int, int, int>, bool> accepted;
};
}  // namespace

KyrDimensionDefinition::KyrDimensionDefinition(int dimensionType) : _type(dimensionType) {}

HRESULT KyrDimensionDefinition::SetDimLineOrientation(KyrDrwDimMeasuringMode measuringMode,
                                                      KyrDrwDimRepresentationMode representationMode,
                                                      KyrBaseUnknown* element, double angle) {
    const auto& table = KyrHostSession::State<DefinitionState>().accepted;
    // A session decision overrides the range in both directions: it can refuse the pair (1, 1) or
    // accept (9, 1), which the default would refuse.
    auto decided = table.find({_type, measuringMode, representationMode});
    const bool accepted = decided != table.end() ? decided->second
                                                 : measuringMode >= 1 && measuringMode <= 5 &&
                                                       representationMode >= 1 && representationMode <= 7;
    // Refusal comes before the first assignment, so the previously accepted modes, element and
    // angle stay together.
    if (!accepted) return E_FAIL;
    _measuringMode = measuringMode;
    _representationMode = representationMode;
    _direction = element;
    _angle = angle;
    return S_OK;
}

void KyrDimensionDefinition::SetAccepted(int dimensionType, int measuringMode, int representationMode, bool accepted) {
    // Deciding the same triple again overwrites the earlier answer.
    KyrHostSession::State<DefinitionState>().accepted[{dimensionType, measuringMode, representationMode}] = accepted;
}

void KyrDimensionDefinition::Forget(int dimensionType, int measuringMode, int representationMode) {
    // Erasing differs from storing false: the default range decides again. A triple without a
    // decision is left as it is.
    KyrHostSession::State<DefinitionState>().accepted.erase({dimensionType, measuringMode, representationMode});
}

HRESULT KyrDimensionDefinition::GetDimElement(int index, KyrBaseUnknown_var& element, KyrMathPoint2D& point,
                                              int& info) const {
    // The failing bit is tested first, so a getter set to fail does so for valid indices too.
    if (Fails(DimElement) || index < 0 || index >= static_cast<int>(_elements.size())) return E_FAIL;
    element = _elements[index].element;
    point = _elements[index].point;
    info = _elements[index].info;
    return S_OK;
}

HRESULT KyrDimensionDefinition::GetAssociativityMode(int& mode) const {
    if (Fails(AssociativityMode)) return E_FAIL;
    mode = _associativityMode;
    return S_OK;
}

HRESULT KyrDimensionDefinition::GetDimensionType(KyrDrwDimType& type) const {
    // Only this overload obeys the failing bit; the inline one returning an int reads _type
    // directly.
    if (Fails(DimensionType)) return E_FAIL;
    type = KyrDrwDimType(_type);
    return S_OK;
}

HRESULT KyrDimensionDefinition::GetDimLineOrientation(KyrDrwDimMeasuringMode& measuringMode,
                                                      KyrDrwDimRepresentationMode& representationMode,
                                                      KyrBaseUnknown_var& element, double& angle) const {
    // Before a pair has been accepted this still answers S_OK, with both modes zero, a null
    // element and the angle 0.
    if (Fails(DimLineOrientation)) return E_FAIL;
    measuringMode = _measuringMode;
    representationMode = _representationMode;
    element = _direction;
    angle = _angle;
    return S_OK;
}

HRESULT KyrDimensionDefinition::GetSupportPlane(KyrMathPlane& plane) const {
    if (Fails(SupportPlane) || !_hasPlane) return E_FAIL;
    plane = _plane;
    return S_OK;
}

HRESULT KyrDimensionDefinition::GetLocationPoint(double point[2]) const {
    if (Fails(LocationPoint) || !_hasLocation || !point) return E_FAIL;
    point[0] = _location[0];
    point[1] = _location[1];
    return S_OK;
}

HRESULT KyrDimensionDefinition::GetCumulateMode(int& mode) const {
    if (Fails(CumulateMode)) return E_FAIL;
    mode = _cumulate;
    return S_OK;
}

// Appends without the index limit and null check that SetDimElement applies.
void KyrDimensionDefinition::AddDimElement(KyrBaseUnknown* element, const KyrMathPoint2D& point, int info) {
    _elements.push_back({KyrBaseUnknown_var(element), point, info});
}

// Each getter owns the bit at its enum position: LocationPoint is 5, so its mask is 1 << 5 = 32.
// The other getters' bits are kept, so several can fail at once.
void KyrDimensionDefinition::SetFailing(Getter getter, bool failing) {
    if (failing)
        _failing |= 1U << getter;
    else
        _failing &= ~(1U << getter);
}

// This getter and the others that read _settings depend on the setting's own flag alone;
// SetFailing has no bit for them. The flag also lets a setting given as 0 be told from one not
// given.
HRESULT KyrDimensionDefinition::GetChamferParameters(int& representationType, int& valueFormat) const {
    if (!_settings.chamfer) return E_FAIL;
    representationType = _settings.chamferRepresentation;
    valueFormat = _settings.chamferFormat;
    return S_OK;
}

HRESULT KyrDimensionDefinition::GetHalfDimMode(int& mode) const {
    if (!_settings.half) return E_FAIL;
    mode = _settings.halfMode;
    return S_OK;
}

HRESULT KyrDimensionDefinition::GetValueOrientation(int& code, double& angle) const {
    if (!_settings.orientation) return E_FAIL;
    code = _settings.orientationCode;
    angle = _settings.orientationAngle;
    return S_OK;
}

HRESULT KyrDimensionDefinition::GetDimLineRepresentation(int& representation) const {
    if (!_settings.representation) return E_FAIL;
    representation = _settings.lineRepresentation;
    return S_OK;
}

void KyrDimensionDefinition::SetChamferParameters(int representationType, int valueFormat) {
    _settings.chamfer = true;
    _settings.chamferRepresentation = representationType;
    _settings.chamferFormat = valueFormat;
}

void KyrDimensionDefinition::SetHalfDimMode(int mode) {
    _settings.half = true;
    _settings.halfMode = mode;
}

void KyrDimensionDefinition::SetValueOrientation(int code, double angle) {
    _settings.orientation = true;
    _settings.orientationCode = code;
    _settings.orientationAngle = angle;
}

void KyrDimensionDefinition::SetDimLineRepresentation(int representation) {
    _settings.representation = true;
    _settings.lineRepresentation = representation;
}

HRESULT KyrDimensionDefinition::SetDimElement(int index, KyrBaseUnknown* element, const KyrMathPoint2D& point,
                                              int info) {
    const int count = static_cast<int>(_elements.size());
    // With two elements, index 2 appends and index 3 is refused. With three, index 3 equals the
    // count but is still refused by the limit of 2, so this method cannot add a fourth.
    if (!element || index < 0 || index > count || index > 2) return E_INVALIDARG;
    if (index == count) {
        AddDimElement(element, point, info);
        return S_OK;
    }
    _elements[index] = {KyrBaseUnknown_var(element), point, info};
    return S_OK;
}

HRESULT KyrDimensionDefinition::GetDimLineShift(double& shift) const {
    if (!_settings.shift) return E_FAIL;
    shift = _settings.lineShift;
    return S_OK;
}

void KyrDimensionDefinition::SetDimLineShift(double shift) {
    _settings.shift = true;
    _settings.lineShift = shift;
}
