/*
 * Finds the numerical format of a dimension's main or dual value, checks whether a unit kind suits
 * such a value, and finds or builds the representation of a dimension reference in a view. The
 * first two tasks start from the dimension behind GetImpl and share one rule: a second value
 * belongs to a chamfer, and not to one whose value format is 1. Formats and representations leave
 * through out-parameters, while the status codes separate a request that does not apply
 * (E_INVALIDARG) from an object that is missing (E_UNEXPECTED).
 */
#include "KyrDrwDimNumericalProperties.h"

#include "KyrAnnGeometryConnectionInView.h"
#include "KyrDrwDimUnitsAndKinds.h"
#include "KyrExtensionClass.h"
#include "KyrIAnn3DPosition.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnotationSupportPlanePropagation.h"
#include "KyrIDftDimChamfer.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIDrwNumericalProperties.h"
#include "KyrInternalCheck.h"

KyrImplementExtension(KyrDrwDimNumericalProperties, CacheExtension, KyrIDrwNumericalProperties, "DrwDimension",
                      "AnnDimension");

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimNumericalProperties");

constexpr int kChamfer = 14;
constexpr int kLengthUnit = 1;
constexpr int kAngleUnit = 2;

bool IsDual(NumPropType kind) {
    return kind == NumPropDualValue || kind == NumPropDualSecondValue;
}

bool IsSecond(NumPropType kind) {
    return kind == NumPropMainSecondValue || kind == NumPropDualSecondValue;
}

// The chamfer's value format, 1 ("Length") when it cannot be read.
int ChamferFormat(KyrIDftDimChamfer* chamfer) {
    KyrDrwDimChfValFormat format = KyrDrwDimChfValFormat(1);
    // The 1 is assigned again because a failing call may already have written to format; a null
    // chamfer keeps the initial 1.
    if (chamfer && FAILED(chamfer->GetValueFormat(&format))) format = KyrDrwDimChfValFormat(1);
    return format;
}
}  // namespace

// On success the caller receives a reference of its own through Detach and has to release it. Past
// the first check, every failure leaves *format null.
HRESULT KyrDrwDimNumericalProperties::GetDimFormat(NumPropType kind, KyrIDrwDimFormat** format) {
    if (!format) return E_INVALIDARG;
    *format = nullptr;
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimValue_var value = dimension->GetValue();
    if (!KyrCheckPointer(value.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimValueComponent_var component;
    if (IsDual(kind)) {
        if (value->GetDualValueDisplay() == 0) return E_INVALIDARG;
        component = value->GetDualComponent();
    } else {
        component = value->GetMainComponent();
    }
    if (!KyrCheckPointer(component.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    int position = 1;
    if (IsSecond(kind)) {
        if (dimension->GetDimType() != kChamfer) return E_INVALIDARG;
        KyrIDftDimChamfer_var chamfer(dimension.get());
        // "Length" has no second value.
        if (chamfer && ChamferFormat(chamfer.get()) == 1) return E_INVALIDARG;
        position = 2;
    }
    // The component already settles main or dual, so the position only picks the first or second
    // value: NumPropDualSecondValue reads position 2 of the dual component.
    KyrIDrwDimFormat_var found = component->GetFormat(position);
    if (!KyrCheckPointer(found.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    *format = found.Detach();
    return S_OK;
}

// S_FALSE means the unit kind does not match, and it passes SUCCEEDED, so callers must compare
// with S_OK. For a chamfer of format 3, NumPropMainSecondValue expects 2: unitKind 2 gives S_OK
// and unitKind 1 gives S_FALSE. In format 4 the angle is the first value instead, and the second
// stays a length.
int KyrDrwDimNumericalProperties::CheckDescriptionType(NumPropType kind, int unitKind) {
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    int expected = kLengthUnit;
    if (dimension->GetDimType() == kChamfer) {
        KyrIDftDimChamfer_var chamfer(dimension.get());
        if (!KyrCheckBool(chamfer.get() != nullptr, "")) return E_UNEXPECTED;
        const int chamferFormat = ChamferFormat(chamfer.get());
        if (IsSecond(kind)) {
            if (chamferFormat == 1) return E_INVALIDARG;
            if (chamferFormat == 3) expected = kAngleUnit;  // "Length * Angle"
        } else if (chamferFormat == 4) {
            expected = kAngleUnit;  // "Angle * Length"
        }
    } else {
        if (kind != NumPropMainValue && kind != NumPropDualValue) return E_INVALIDARG;
        if (IsLengthOrAngleDim(dimension) == 1) expected = kAngleUnit;
    }
    return unitKind == expected ? S_OK : S_FALSE;
}

HRESULT KyrDrwDimNumericalProperties::GetDimRepresentationInView(const KyrBaseUnknown_var& view,
                                                                 const KyrBaseUnknown_var& reference,
                                                                 const KyrBaseUnknown_var& positioned,
                                                                 KyrIDrwDimRepresentation_var& representation) {
    // A reference that already is a representation is used as it stands, without touching the
    // view's support plane.
    representation = KyrIDrwDimRepresentation_var(reference.get());
    if (representation) return S_OK;
    KyrIAnnGeometryConnection_var connection(reference.get());
    if (!connection) return S_FALSE;
    KyrIAnn3DPosition_var position(positioned.get());
    if (position) {
        KyrMathPlane plane;
        KyrIAnnotationSupportPlanePropagation_var propagation(view.get());
        // The plane is passed on before the connection is wrapped for the view. This step is
        // optional: a position without a readable plane, or a view that cannot propagate one, does
        // not stop the wrapping.
        if (SUCCEEDED(position->GetPlane(plane)) && propagation) propagation->PropagateSupportPlane(plane);
    }
    KyrBaseUnknown* made = new KyrAnnGeometryConnectionInView(connection.get(), view.get());
    representation = KyrIDrwDimRepresentation_var(made);
    // The representation now holds its own reference, so the one from creation is given up here;
    // if the interface was not answered, this also frees the new object.
    made->Release();
    return representation ? S_OK : E_FAIL;
}
