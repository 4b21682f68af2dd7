/*
 * Tells whether a constraint's parent has to be checked. The answer is 1 except for a
 * KyrI2DHybConstraint that ties a 2D element to something that is no connector.
 */
#include "KyrEConstraintAnnDimGeomHandler.h"

#include "KyrAnnServices.h"
#include "KyrExtensionClass.h"
#include "KyrI2DHybConstraint.h"
#include "KyrIDrwConnector.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrDftDimension.m\\src\\KyrEConstraintAnnDimGeomHandler");

KyrImplementExtension(KyrEConstraintAnnDimGeomHandler, DataExtension, KyrBaseUnknown, "ConstraintDRW", "ConstraintDYS");

// The caller passes its own line, so the report points to the failed test and not to this helper.
void KyrEConstraintAnnDimGeomHandler::Report(int line) const {
    KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, line);
}

unsigned char KyrEConstraintAnnDimGeomHandler::IsParentCheckRequired() {
    KyrIAnnDimConstraintGeomHandler_var self(GetImpl());
    if (!KyrCheckPointer(self.get(), KYR_CHECK_NULL_HANDLER)) return 1;
    if (!KyrI2DHybConstraint_var(GetImpl())) return 1;
    KyrBaseUnknown_var e1 = KyrAdopt(self->GetConstrainedElement(1));
    KyrBaseUnknown_var e2 = KyrAdopt(self->GetConstrainedElement(2));
    KyrBaseUnknown_var e3 = KyrAdopt(self->GetConstrainedElement(3));
    // The first element decides before the second is looked at: if both are 2D, only e2 is tested
    // as a connector. A null partner is no connector and gives 0.
    if (KyrAnnServices::IsIDMxxx2DElt(e1.get())) return KyrIDrwConnector_var(e2.get()) ? 1 : 0;
    if (KyrAnnServices::IsIDMxxx2DElt(e2.get())) return KyrIDrwConnector_var(e1.get()) ? 1 : 0;
    return 1;
}
