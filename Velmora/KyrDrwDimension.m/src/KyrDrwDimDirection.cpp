/*
 * Builds a dimension direction on top of the base annotation direction and finds the element an
 * associative direction is constrained to. The constructors hand their arguments to the base.
 * GetConstraintElt has the direction computed first, then prefers an element already stored and
 * otherwise derives one from the geometry of the selection.
 */
#include "KyrDrwDimDirection.h"

#include "IDMLine2D.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDrwDimServices.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIPathObject.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDirection");
}  // namespace

KyrDrwDimDirection::KyrDrwDimDirection(double angle, unsigned char associative,
                                       const KyrAnnConfiguration& configuration)
    : KyrAnnDirection(angle, associative, configuration) {}

KyrDrwDimDirection::KyrDrwDimDirection(KyrAnnSelection* selection, double angle, unsigned char associative)
    : KyrAnnDirection(selection, angle, associative) {}

KyrDrwDimDirection::KyrDrwDimDirection(KyrBaseUnknown* element, double angle, unsigned char associative,
                                       const KyrAnnConfiguration& configuration)
    : KyrAnnDirection(element, angle, associative, configuration) {}

KyrDrwDimDirection::~KyrDrwDimDirection() = default;

// The element is cleared first, so an early failure hands back null. S_OK does not promise an
// element: an associative direction with neither a stored element nor a selection gives S_OK and
// null.
HRESULT KyrDrwDimDirection::GetConstraintElt(const KyrBaseUnknown_var& context, KyrBaseUnknown_var& element) {
    element = nullptr;
    if (!HasComputedDirection()) ComputeDirection();
    if (!KyrCheckBool(HasComputedDirection(), "")) return E_UNEXPECTED;
    if (!IsDirectionAssociative()) return E_FAIL;
    if (GetStoredConstraintElt()) {
        element = GetStoredConstraintElt();
        return S_OK;
    }
    KyrAnnSelection* selection = GetSelection();
    if (!selection) return S_OK;
    KyrBaseUnknown_var geometry;
    selection->GetGeometry(geometry, -1);
    // Wireframe geometry is answered directly as a line, with no connector made; wireframe that is
    // not a line gives E_UNEXPECTED.
    if (KyrI2DWFGeometry_var wireframe{geometry.get()}) {
        IDMLine2D_var line(geometry.get());
        if (!KyrCheckPointer(line, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        element = KyrBaseUnknown_var(static_cast<KyrBaseUnknown*>(line.get()));
        return S_OK;
    }
    if (KyrIPathObject_var path{geometry.get()}) {
        KyrIDrwConnector_var connector;
        KyrDbiDrwConnectorFact::CreateDrwConnector(CntrFactCtx(context.get(), nullptr),
                                                   CntrFactTopoSpecZeo(geometry.get(), nullptr, 0), connector);
        if (!KyrCheckPointer(connector, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        element = KyrBaseUnknown_var(static_cast<KyrBaseUnknown*>(connector.get()));
        return S_OK;
    }
    // Geometry that is neither wireframe nor a path gets a connector built from the selection
    // itself, not from the geometry.
    KyrIDrwConnector_var connector;
    HRESULT status = KyrDrwDimServices::CreateConnectorFromSelection(context.get(), selection, connector, 1, 1, 0, 0);
    if (!KyrCheckBool(SUCCEEDED(status), "") || !KyrCheckPointer(connector, KYR_CHECK_NULL_HANDLER))
        return E_UNEXPECTED;
    element = KyrBaseUnknown_var(static_cast<KyrBaseUnknown*>(connector.get()));
    return S_OK;
}
