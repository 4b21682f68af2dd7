/*
 * Ties a "DrwDimension" to a constraint and carries the constraint's value over to the dimension.
 * SetDimensionalConstraint tests the interfaces it needs on the dimension before it changes the
 * model, then has ConstraintValue work out the measure. It returns nothing, so a caller gets no
 * status when it stops early.
 */
#include "KyrEDrwDimWDimension.h"

#include "KyrExtensionClass.h"
#include "KyrI2DConstraint.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrICst.h"
#include "KyrIDimCst.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimValue.h"
#include "KyrIParmAsStored.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrDftDimension.m\\src\\KyrEDrwDimWDimension");

KyrImplementExtension(KyrEDrwDimWDimension, CacheExtension, KyrBaseUnknown, "DrwDimension");

namespace {
// The constraint's value as the dimension measures it; false when it cannot be reached.
bool ConstraintValue(KyrBaseUnknown* constraint, double& value) {
    KyrIDimCst_var dimensional(constraint);
    KyrIPnxParm_var parameter = dimensional ? dimensional->GetValueParameter() : nullptr;
    if (!parameter) return false;
    if (KyrI2DConstraint_var(constraint)) {
        KyrICst_var cst(constraint);
        // Type 7 is taken as it is, and other types are multiplied by 1000: a value of 0.025
        // becomes 25, while 0.5 of type 7 stays 0.5.
        const double factor = cst && cst->GetCstType() == 7 ? 1.0 : 1000.0;
        value = parameter->GetValue() * factor;
        return true;
    }
    // A constraint that is no KyrI2DConstraint uses the parameter's stored value, with no factor
    // applied.
    KyrIParmAsStored_var stored(parameter.get());
    if (!stored) return false;
    value = stored->GetStoredValue();
    return true;
}
}  // namespace

void KyrEDrwDimWDimension::SetDimensionalConstraint(KyrBaseUnknown_var constraint) {
    if (!KyrCheckPointer(constraint.get(), KYR_CHECK_NULL_HANDLER)) return;
    // Attribute access is only a precondition: an object without it is left unchanged.
    KyrISpecAttrAccess_var access(GetImpl());
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrIAnnDimensionModel_var model(GetImpl());
    if (!KyrCheckPointer(model.get(), "")) return;
    KyrISpecObject_var feature(constraint.get());
    // When the model refuses the constraint the value is not touched, so the measure still belongs
    // to the earlier state.
    if (FAILED(model->SetConstraint(feature.get()))) return;
    KyrIDrwDimValue_var value = dimension->GetValue();
    if (!KyrCheckPointer(value.get(), KYR_CHECK_NULL_HANDLER)) return;
    // A value that cannot be reached leaves the measure as it was (writing 0.0 would lose it).
    double measure = 0.0;
    if (ConstraintValue(constraint.get(), measure)) value->SetValue(measure);
}
