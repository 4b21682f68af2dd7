/*
 * Implements a sketch constraint: up to three elements, a mode, named attributes and up to four
 * value parameters. While the mode is measured, its value is asked from KyrSketchSolver; otherwise
 * it comes from the first parameter, which is also the fallback when measuring fails. Changes to
 * the mode, the text attributes, the elements or the value set by number are reported to the
 * solver.
 */
#include "KyrMfCst.h"

#include <cmath>

#include "KyrCstAttributes.h"
#include "KyrCstModes.h"
#include "KyrMathConstants.h"

KyrImplementClass(KyrMfCst, Implementation, KyrSpecObject, KyrNull);

KyrMfCst::KyrMfCst(const char* lateType, const char* name, int type, double lengthScale)
    : KyrSpecObject(lateType, name), _type(type), _lengthScale(lengthScale), _mode(KyrCstVal_Mode_Measured) {}

// The body runs before the members are destroyed, so they still exist while the solver forgets the
// constraint.
KyrMfCst::~KyrMfCst() {
    KyrSketchSolver::Forget(*this);
}

bool KyrMfCst::IsDriving() {
    return _mode == KyrCstVal_Mode_Constrained;
}

KyrUnicodeString KyrMfCst::EquationDirection() {
    return GetCstAttribute(KyrUnicodeString(KyrCstAttr_Direction));
}

bool KyrMfCst::Measure(double& value) {
    return KyrSketchSolver::Measure(*this, value);
}

// The result is an untyped pointer, so each case must cast to exactly the interface asked for: the
// bases may lie at different addresses within the object.
void* KyrMfCst::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrICst) return static_cast<KyrICst*>(this);
    if (iid == IID_KyrICstInternal) return static_cast<KyrICstInternal*>(this);
    if (iid == IID_KyrIDimCst) return static_cast<KyrIDimCst*>(this);
    if (iid == IID_KyrIParmSelector) return static_cast<KyrIParmSelector*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

KyrUnicodeString KyrMfCst::GetCstAttribute(const KyrUnicodeString& name) {
    auto found = _texts.find(name.ConvertToUTF8());
    return found == _texts.end() ? KyrUnicodeString() : found->second;
}

void KyrMfCst::SetCstAttribute(const KyrUnicodeString& name, const KyrUnicodeString& text, int) {
    _texts[name.ConvertToUTF8()] = text;
    KyrSketchSolver::Changed(*this);
}

void KyrMfCst::SetCstRealAttribute(const KyrUnicodeString& name, double value, int) {
    // An infinite or NaN value is ignored and the earlier one stays.
    if (std::isfinite(value)) _reals[name.ConvertToUTF8()] = value;
}

// False leaves value untouched, which tells an absent attribute from a stored zero.
bool KyrMfCst::ReadRealAttribute(const KyrUnicodeString& name, double& value) const {
    auto found = _reals.find(name.ConvertToUTF8());
    if (found == _reals.end()) return false;
    value = found->second;
    return true;
}

void KyrMfCst::SetCstMode(KyrUnicodeString mode) {
    // Driving keeps what the constraint measures now.
    if (mode == KyrCstVal_Mode_Constrained && _mode == KyrCstVal_Mode_Measured) {
        double measured = 0.0;
        // Must happen before the mode changes below. If measuring fails, the stored value stays as
        // it was.
        if (Measure(measured)) SetCstValue(1, measured);
    }
    // Any other text leaves the mode alone, though the solver is still told.
    if (mode == KyrCstVal_Mode_Constrained || mode == KyrCstVal_Mode_Measured) _mode = mode;
    KyrSketchSolver::Changed(*this);
}

KyrBaseUnknown_var KyrMfCst::GetCstElement(int index) {
    return index >= 1 && index <= 3 ? _elements[index - 1] : nullptr;
}

void KyrMfCst::GetCstElements(KyrBaseUnknown_var& e1, KyrBaseUnknown_var& e2, KyrBaseUnknown_var& e3) {
    e1 = _elements[0];
    e2 = _elements[1];
    e3 = _elements[2];
}

// Indices run from 1 to 3, and a null element clears its slot.
HRESULT KyrMfCst::SetCstElement(int index, KyrBaseUnknown* element) {
    if (index < 1 || index > 3) return E_INVALIDARG;
    _elements[index - 1] = element;
    KyrSketchSolver::ElementsChanged(*this);
    return S_OK;
}

// Empty slots are skipped, so a position in this list need not match the parameter's index;
// ListValueParameters keeps the positions.
KyrListValKyrBaseUnknown_var KyrMfCst::GetValues() {
    KyrListValKyrBaseUnknown_var values;
    if (_parameter) values.Append(KyrBaseUnknown_var(static_cast<KyrIPnxParm*>(_parameter.get())));
    for (const KyrSmartPtr<KyrPnxParm>& further : _further)
        if (further) values.Append(KyrBaseUnknown_var(static_cast<KyrIPnxParm*>(further.get())));
    return values;
}

// Measures afresh at each call in measured mode; the index plays no part.
double KyrMfCst::GetCstValue(int) {
    double measured = 0.0;
    if (_mode == KyrCstVal_Mode_Measured && Measure(measured)) return measured;
    return StoredValueInUnits();
}

// Angles are stored in radians and given in degrees; lengths are multiplied by the scale. With a
// scale of 1000, a stored 0.05 reads as 50; without a parameter the value is 0.
double KyrMfCst::StoredValueInUnits() const {
    if (!_parameter) return 0.0;
    return IsAngle() ? _parameter->Value() * 180.0 / KyrPI : _parameter->Value() * _lengthScale;
}

// Index 1 is the main value, and 2 to 4 go to slots 0 to 2 of the further ones. The constraint
// then holds the given parameter itself, so a later SetCstValue changes that object when it is the
// main one.
void KyrMfCst::SetCstValueParameter(int index, KyrIPnxParm_var parameter) {
    if (index < 1 || index > 4) return;
    KyrSmartPtr<KyrPnxParm> held(KyrPnxParm::FromComponent(parameter.get()));
    if (index == 1)
        _parameter = held;
    else
        _further[index - 2] = held;
}

void KyrMfCst::SetCstValue(int, double value) {
    if (!std::isfinite(value)) return;
    // The inverse of StoredValueInUnits: 90 degrees is stored as pi/2, and 50 at a scale of 1000
    // as 0.05.
    const double stored = IsAngle() ? value * KyrPI / 180.0 : value / _lengthScale;
    // An existing parameter is revalued in place, so whoever holds it sees the new value; one is
    // created only when there is none.
    if (!_parameter)
        _parameter = KyrAdopt(
            new KyrPnxParm(IsAngle() ? "AngleParameter" : "LengthParameter", GetName().ConvertToChar(), stored));
    else
        _parameter->Valuate(stored);
    KyrSketchSolver::Changed(*this);
}

KyrIPnxParm_var KyrMfCst::GetValue(int index) {
    if (index == 1) return GetValueParameter();
    if (index < 2 || index > 4 || !_further[index - 2]) return nullptr;
    return KyrIPnxParm_var(static_cast<KyrIPnxParm*>(_further[index - 2].get()));
}

HRESULT KyrMfCst::UpdateDYSConstraint() {
    return KyrSketchSolver::SolveWith(*this) ? S_OK : E_FAIL;
}

KyrListValKyrBaseUnknown_var KyrMfCst::ListElements() {
    KyrListValKyrBaseUnknown_var elements;
    for (const KyrBaseUnknown_var& element : _elements)
        if (element) elements.Append(element);
    return elements;
}

KyrIPnxParm_var KyrMfCst::GetValueParameter() {
    return _parameter ? KyrIPnxParm_var(static_cast<KyrIPnxParm*>(_parameter.get())) : nullptr;
}

KyrBaseUnknown_var* KyrMfCst::ListValueParameters(int& count) {
    // A measured chamfer lists its measures as knowledge parameters: its length along its edge in metres and
    // its angle in radians, whatever units the constraint's own value parameter holds.
    double length = 0.0, angle = 0.0;
    // MeasureChamfer comes last in the condition, so it runs only for these two types in measured
    // mode; if it fails, the stored parameters are listed instead.
    if ((_type == 16 || _type == 17) && _mode == KyrCstVal_Mode_Measured &&
        KyrSketchSolver::MeasureChamfer(*this, length, angle)) {
        count = 2;
        auto* array = new KyrBaseUnknown_var[2];
        // Both parameters are new at each call, so changing them does not change the constraint. A
        // measured length of 25 is listed as 0.025.
        array[0] = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIPnxParm*>(
            new KyrPnxParm("LengthParameter", GetName().ConvertToChar(), length / 1000.0))));
        array[1] = KyrAdopt(static_cast<KyrBaseUnknown*>(
            static_cast<KyrIPnxParm*>(new KyrPnxParm("AngleParameter", GetName().ConvertToChar(), angle))));
        return array;
    }
    if (!_parameter) return nullptr;
    // The count is the highest filled index, and gaps stay null so that each parameter keeps its
    // place. With the main parameter and only index 3 set, the count is 3 and array[1] is null.
    int last = 1;
    for (int index = 2; index <= 4; ++index)
        if (_further[index - 2]) last = index;
    count = last;
    auto* array = new KyrBaseUnknown_var[last];
    array[0] = KyrBaseUnknown_var(static_cast<KyrIPnxParm*>(_parameter.get()));
    for (int index = 2; index <= last; ++index)
        if (_further[index - 2])
            array[index - 1] = KyrBaseUnknown_var(static_cast<KyrIPnxParm*>(_further[index - 2].get()));
    return array;
}

HRESULT KyrMfCst::GetDimCstElements(KyrBaseUnknown_var& e1, KyrBaseUnknown_var& e2, KyrBaseUnknown_var& e3,
                                    KyrIContainer*) {
    GetCstElements(e1, e2, e3);
    return S_OK;
}

KyrBaseUnknown_var KyrMfCst::GetCstObjectType() {
    if (_internalType.empty()) return nullptr;
    // The feature is kept between calls and replaced only when the internal type no longer
    // matches, so callers get the same object while the type stays the same.
    if (!_internalFeature || _internalFeature->GetType() != KyrUnicodeString(_internalType))
        _internalFeature =
            KyrAdopt(static_cast<KyrISpecObject*>(new KyrSpecObject(_internalType.c_str(), "CstFeature")));
    return _internalFeature;
}

// Drops this class's own references before the base class releases its contents.
void KyrMfCst::ReleaseContents() {
    _style = nullptr;
    _math = KyrDimMath();
    _internalFeature = nullptr;
    KyrSpecObject::ReleaseContents();
}
