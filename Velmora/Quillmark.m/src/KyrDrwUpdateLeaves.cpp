/*
 * Gives three drawing feature types their update status straight from the feature's own up-to-date
 * state. The three methods delegate to LeafStatus and pass it their function name for the trace
 * scope, their source name for reports, and whether the result is to be traced.
 */
#include "KyrDrwUpdateLeaves.h"

#include "KyrDrwUpdateTraces.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrEAnnAppConnectorDrwUpdate, DataExtension, KyrCompLeafDrwUpdateAdapter, AnnApplicativeConnector);
KyrImplementClass(KyrEAnnReferencedGeometryDatumDrwUpdate, DataExtension, KyrCompLeafDrwUpdateAdapter,
                  AnnReferencedGeometryDatum);
KyrImplementClass(KyrEDrwParmLinkDrwUpdate, DataExtension, KyrCompLeafDrwUpdateAdapter, DrwParmLink);

namespace {
// The feature's up-to-date state, reported against the class's source when the extension reaches no feature;
// the connector and the datum trace it.
unsigned char LeafStatus(KyrBaseUnknown* extension, const char* function, const char* source, bool traced) {
    // The scope writes the object's alias name and address when the trace is active, so even a
    // call that finds no feature leaves a mark there.
    KyrDrwUpdateTraceScope scope(function, extension);
    KyrISpecObject_var feature(extension->GetImpl());
    // With no feature to ask, the answer is 1, so the object does not present itself as needing an
    // update.
    if (!feature) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, source, __LINE__);
        return 1;
    }
    const unsigned char status = feature->IsUpToDate() ? 1 : 0;
    if (traced)
        g_drwUpdate.TraPrint("%sDrwConnector update status : %s\n", scope.Indentation(),
                             status ? "UP-TO-DATE" : "NOT UP-TO-DATE");
    return status;
}
}  // namespace

unsigned char KyrEAnnAppConnectorDrwUpdate::GetDrwUpdateStatus() {
    return LeafStatus(this, "KyrEAnnAppConnectorDrwUpdate::GetDrwUpdateStatus",
                      "Velmora\\Quillmark.m\\src\\KyrEAnnAppConnectorDrwUpdate", true);
}

unsigned char KyrEAnnReferencedGeometryDatumDrwUpdate::GetDrwUpdateStatus() {
    return LeafStatus(this, "KyrEAnnReferencedGeometryDatumDrwUpdate::GetDrwUpdateStatus",
                      "Velmora\\Quillmark.m\\src\\KyrEAnnReferencedGeometryDatumDrwUpdate", true);
}

unsigned char KyrEDrwParmLinkDrwUpdate::GetDrwUpdateStatus() {
    return LeafStatus(this, "KyrEDrwParmLinkDrwUpdate::GetDrwUpdateStatus",
                      "Velmora\\Quillmark.m\\src\\KyrEDrwParmLinkDrwUpdate", false);
}
