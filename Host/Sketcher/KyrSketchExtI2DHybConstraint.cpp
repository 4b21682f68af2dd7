/*
 * Turns the extended object's constraint into an equation of the sketch solver. AddConstraint
 * takes a snapshot of the hybrid type and geometries and registers it; the solver then reads that
 * snapshot, while value and sector are fetched live from KyrICst. UpdateDYSConstraint refreshes
 * the snapshot before solving.
 */
#include "KyrSketchExtI2DHybConstraint.h"

#include "KyrICst.h"

KyrImplementClass(KyrSketchExtI2DHybConstraint, DataExtension, KyrMfCstPRT, KyrNull);

HRESULT KyrSketchExtI2DHybConstraint::GetHybridType(int* type) {
    if (!type) return E_INVALIDARG;
    KyrICst_var cst(GetImpl());
    if (!cst) return E_FAIL;
    *type = KyrHybridTypeOfCstType(cst->GetCstType());
    return S_OK;
}

HRESULT KyrSketchExtI2DHybConstraint::GetHybridGeometries(KyrListValKyrBaseUnknown_var& first,
                                                          KyrListValKyrBaseUnknown_var& second,
                                                          KyrListValKyrBaseUnknown_var& third) {
    KyrICst_var cst(GetImpl());
    if (!cst) return E_FAIL;
    KyrHybridGeometriesOfCst(*cst, first, second, third);
    return S_OK;
}

bool KyrSketchExtI2DHybConstraint::ReadGeometry() {
    // Through the object's own interface, so that a derived class's virtuals answer.
    KyrI2DHybConstraint_var self(static_cast<KyrI2DHybConstraint*>(this));
    int type = 1;
    KyrListValKyrBaseUnknown_var lists[3];
    if (FAILED(self->GetHybridType(&type)) || FAILED(self->GetHybridGeometries(lists[0], lists[1], lists[2])) ||
        lists[0].Size() < 1)
        return false;
    // Members are written only after every check has passed, so a failed read leaves the previous
    // type and geometry intact.
    _hybridType = type;
    for (int i = 0; i < 3; ++i) _geometry[i] = lists[i].Size() > 0 ? lists[i][1] : nullptr;
    return true;
}

HRESULT KyrSketchExtI2DHybConstraint::AddConstraint() {
    if (!ReadGeometry()) return E_FAIL;
    _added = true;
    // Must follow ReadGeometry: registration indexes this equation by what EquationElement returns
    // at that moment.
    KyrSketchSolver::ElementsChanged(*this);
    return S_OK;
}

HRESULT KyrSketchExtI2DHybConstraint::Analyse(KyrRawCollint& diagnoses) {
    diagnoses.Append(_diagnosis);
    return S_OK;
}

HRESULT KyrSketchExtI2DHybConstraint::RemoveConstraint() {
    if (!_added) return S_FALSE;
    _added = false;
    KyrSketchSolver::Forget(*this);
    for (KyrBaseUnknown_var& geometry : _geometry) geometry = nullptr;
    return S_OK;
}

HRESULT KyrSketchExtI2DHybConstraint::UpdateDYSConstraint() {
    if (!_added) return S_OK;
    // If the geometry cannot be read again, the solve still runs on the earlier snapshot and its
    // registration.
    if (ReadGeometry()) KyrSketchSolver::ElementsChanged(*this);
    return KyrSketchSolver::SolveWith(*this) ? S_OK : E_FAIL;
}

int KyrSketchExtI2DHybConstraint::EquationType() {
    switch (_hybridType) {
        case 2:
            return 7;
        case 4:
            return 13;
        case 10:
            // The second geometry decides: a line alone is a length (6), a line and a point are a
            // distance (2).
            return _geometry[1] ? 2 : 6;
        default:
            return 0;
    }
}

KyrBaseUnknown_var KyrSketchExtI2DHybConstraint::EquationElement(int index) {
    // The solver counts elements from 1, the array from 0.
    return index >= 1 && index <= 3 ? _geometry[index - 1] : nullptr;
}

double KyrSketchExtI2DHybConstraint::TargetValue() {
    KyrICst_var cst(GetImpl());
    return cst ? cst->GetCstValue(1) : 0.0;
}

int KyrSketchExtI2DHybConstraint::EquationSector() {
    KyrICst_var cst(GetImpl());
    // Sector 1 takes the measured angle as it is, without a supplement or complement to 360.
    return cst ? cst->GetAngleSector() : 1;
}
