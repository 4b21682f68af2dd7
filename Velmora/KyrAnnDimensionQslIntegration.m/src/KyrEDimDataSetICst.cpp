/*
 * Makes an AnnDimensionalDataSet act as a constraint whose type, mode, elements and value are read
 * from its owning dimension, its geometry connection and its value parameter. SetCstMode drives
 * the changes: constraining sets the dimension's flag, writes the measure as value, subscribes to
 * the parameter and adds the constraint to the solver, while measuring takes these back. While
 * subscribed, a change of the parameter reaches OnValueChanged, which updates the constraint. A
 * nonzero _subscription marks a registered callback.
 */
#include "KyrEDimDataSetICst.h"

#include <cmath>

#include "KyrAnnDimServices.h"
#include "KyrCstModes.h"
#include "KyrDataSetOwner.h"
#include "KyrEventSubscriber.h"
#include "KyrExtensionClass.h"
#include "KyrI2DHybConstraint.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrICstInternal.h"
#include "KyrIDimCst.h"
#include "KyrIParmAsStored.h"
#include "KyrIParmEvents.h"
#include "KyrISpecEvents.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"

KyrCheckSource("Velmora\\KyrAnnDimensionQslIntegration.m\\src\\KyrEDimDataSetICst");

KyrImplementExtension(KyrEDimDataSetICst, CacheExtension, KyrBaseUnknown, "AnnDimensionalDataSet");

namespace {
const char* const kClient = "KyrICst";
}  // namespace

KyrEDimDataSetICst::~KyrEDimDataSetICst() {
    // No callback may outlive this object.
    if (_subscription) KyrSysRemoveCallback(_subscriber, nullptr, _subscription);
}

// A missing dimension gives 2, the same as a kind that is neither angle nor length. SetCstMode
// relies on 7 to recognise an angle.
int KyrEDimDataSetICst::GetCstType() {
    KyrIAnnDimension_var dimension = KyrDataSetOwningDimension(GetImpl());
    if (!dimension) return 2;
    if (KyrIAnnDimensionAngle_var(dimension.get())) return 7;
    if (KyrIAnnDimensionLength_var(dimension.get())) return 6;
    return 2;
}

// The attribute name is ignored. Unlike GetCstMode, a missing dimension is reported before the
// measured mode is answered.
KyrUnicodeString KyrEDimDataSetICst::GetCstAttribute(const KyrUnicodeString&) {
    KyrIAnnDimension_var dimension = KyrDataSetOwningDimension(GetImpl());
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return KyrCstVal_Mode_Measured;
    return dimension->IsConstrained() ? KyrCstVal_Mode_Constrained : KyrCstVal_Mode_Measured;
}

KyrUnicodeString KyrEDimDataSetICst::GetCstMode() {
    KyrIAnnDimension_var dimension = KyrDataSetOwningDimension(GetImpl());
    return dimension && dimension->IsConstrained() ? KyrCstVal_Mode_Constrained : KyrCstVal_Mode_Measured;
}

bool KyrEDimDataSetICst::ListItems(KyrListValKyrBaseUnknown_var& items) {
    KyrIAnnGeometryConnection_var connection(GetImpl());
    if (!connection) return false;
    connection->GetGeometries(items);
    return true;
}

// Indexes start at 1: with two items, 0 and 3 both give null.
KyrBaseUnknown_var KyrEDimDataSetICst::GetCstElement(int index) {
    KyrListValKyrBaseUnknown_var items;
    if (!ListItems(items) || index < 1 || index > items.Size()) return nullptr;
    return KyrAnnDimServices::GetReferencedElement(items[index].get());
}

// Outputs without a matching item keep the caller's value: with two items, e3 is not written. A
// caller that wants null there must pass it in.
void KyrEDimDataSetICst::GetCstElements(KyrBaseUnknown_var& e1, KyrBaseUnknown_var& e2, KyrBaseUnknown_var& e3) {
    KyrListValKyrBaseUnknown_var items;
    if (!ListItems(items)) return;
    KyrBaseUnknown_var* outputs[3] = {&e1, &e2, &e3};
    for (int i = 1; i <= 3 && i <= items.Size(); ++i)
        *outputs[i - 1] = KyrAnnDimServices::GetReferencedElement(items[i].get());
}

// The index is ignored. A missing parameter also gives 0.0, which a caller cannot tell from a
// stored zero.
double KyrEDimDataSetICst::GetCstValue(int) {
    KyrIDimCst_var dimensional(GetImpl());
    if (!dimensional) return 0.0;
    KyrIParmAsStored_var stored(dimensional->GetValueParameter().get());
    return stored ? stored->GetStoredValue() : 0.0;
}

void KyrEDimDataSetICst::SetCstValue(int, double value) {
    // NaN and infinities are dropped without a report, before the parameter is looked up.
    if (!std::isfinite(value)) return;
    KyrIDimCst_var dimensional(GetImpl());
    if (!dimensional) return;
    KyrIParmAsStored_var stored(dimensional->GetValueParameter().get());
    if (stored) stored->ValuateStored(value);
}

// A mode that is neither constrained nor measured changes no state but still rebuilds the
// dimension. The early returns skip the rebuild.
void KyrEDimDataSetICst::SetCstMode(KyrUnicodeString mode) {
    KyrIAnnDimension_var dimension = KyrDataSetOwningDimension(GetImpl());
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return;
    if (mode == KyrCstVal_Mode_Constrained) {
        // The solver's side is asked for before anything is written (a data set may answer it only once its
        // dimension is constrained), so that a data set the solver cannot take leaves the dimension measured.
        const bool wasConstrained = dimension->IsConstrained();
        // The flag must also be set before SetCstValue: the value parameter is the stored one only
        // while the dimension is constrained, and a value written earlier would go to a volatile
        // parameter.
        dimension->SetConstrained(true);
        KyrI2DHybConstraint_var hybrid(GetImpl());
        if (!KyrCheckPointer(hybrid.get(), "")) {
            if (!wasConstrained) dimension->SetConstrained(false);
            return;
        }
        const double measured = dimension->GetMeasuredValue();
        if (!std::isfinite(measured)) {
            // Rollback applies only when this call did the constraining; a dimension that was
            // constrained before stays so.
            if (!wasConstrained) dimension->SetConstrained(false);
        } else {
            // The stored value differs from the measure for two kinds: an angle goes from radians
            // to degrees, so about 1.5708 is stored as 90, and a diameter is halved, so 50 is
            // stored as 25.
            double value = measured;
            if (GetCstType() == 7) value *= KyrRadianToDegree;
            if (KyrIAnnDimensionDiameter_var(dimension.get())) value *= 0.5;
            SetCstValue(1, value);
            // Subscribing after the value is written keeps a first constraining from calling back
            // for its own write.
            SubscribeToValue();
            if (FAILED(hybrid->AddConstraint()) && !wasConstrained) {
                // Nothing the solver could take: the dimension goes back to measuring.
                UnsubscribeFromValue();
                dimension->SetConstrained(false);
            }
        }
    } else if (mode == KyrCstVal_Mode_Measured) {
        // The solver's interface is obtained while the dimension is still constrained, since it
        // may not be answered afterwards. Without it the dimension stays constrained.
        KyrI2DHybConstraintExtends_var extends(GetImpl());
        if (!KyrCheckPointer(extends.get(), "")) return;
        extends->RemoveConstraint();
        dimension->SetConstrained(false);
        UnsubscribeFromValue();
    }
    KyrISpecObject_var feature(dimension.get());
    if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER)) return;
    feature->Build();
}

void KyrEDimDataSetICst::SubscribeToValue() {
    // Holds the registration to one at a time, so constraining an already constrained dimension
    // does not add a second callback.
    if (_subscription) return;
    KyrIDimCst_var dimensional(GetImpl());
    KyrISpecEvents_var events(GetImpl());
    if (!dimensional || !events) return;
    KyrIPnxParm_var parameter = dimensional->GetValueParameter();
    KyrIParmEvents_var parameterEvents(parameter.get());
    if (!parameterEvents) return;
    // The callback receives this object as a raw pointer, hence the removal in the destructor.
    _subscription = events->AddClientCallback(
        parameterEvents.get(), parameterEvents->GetChangeEventName(), kClient,
        [](void* data) { static_cast<KyrEDimDataSetICst*>(data)->OnValueChanged(); }, this);
    // Kept together with the subscription because the destructor removes the callback through this
    // pointer.
    _subscriber = GetImpl();
}

void KyrEDimDataSetICst::UnsubscribeFromValue() {
    if (!_subscription) return;
    KyrIDimCst_var dimensional(GetImpl());
    KyrISpecEvents_var events(GetImpl());
    if (dimensional && events) {
        // The registration is found by its event, client and data: the parameter it was made on may no longer be
        // the value parameter (a measured dimension has a volatile one).
        KyrIParmEvents_var parameterEvents(dimensional->GetValueParameter().get());
        const char* event = parameterEvents ? parameterEvents->GetChangeEventName() : nullptr;
        events->RemoveClientCallback(event, kClient, this);
    }
    _subscription = 0;
}

// Both interfaces are asked of the extended object when the event arrives; if either is missing,
// the change is ignored.
void KyrEDimDataSetICst::OnValueChanged() {
    KyrICst_var cst(GetImpl());
    KyrICstInternal_var internal(GetImpl());
    if (cst && internal) internal->UpdateDYSConstraint();
}
