/*
 * Computes the update status of parameter links in a drawing, 1 for up to date and 0 for not. The
 * protocol read from the dependencies service picks the path: 1 asks the link and then the
 * external synchronization, 2 asks the feature itself, and 4 keeps the default. The outcome is
 * then offered to _OnStatusRequest, which both link classes override to accept. IsCachePossible
 * reads the same protocol and refuses the cache for protocol 1 alone.
 */
#include "KyrDrwParmLinkDrwUpdateAdapater.h"

#include "KyrDrwUpdateDependenciesServices.h"
#include "KyrDrwUpdateTraces.h"
#include "KyrIDrwParmLink.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrOsmExternalServices.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEDrwParmExtLinkDrwUpdate");

KyrImplementClass(KyrDrwParmLinkDrwUpdateAdapater, DataExtension, KyrCompLeafDrwUpdateAdapter, KyrNull);
KyrImplementClass(KyrEDrwParmExtLinkDrwUpdate, DataExtension, KyrDrwParmLinkDrwUpdateAdapater, DrwParmExtLink);
KyrImplementClass(KyrEDrwParmSelfLinkDrwUpdate, DataExtension, KyrDrwParmLinkDrwUpdateAdapater, DrwParmSelfLink);

namespace {
const char* const kUnexpectedProtocol =
    "KyrDrwUpdateDependenciesServices::GetDrwProtocol has returned an unexpected value";
}

unsigned char KyrDrwParmLinkDrwUpdateAdapater::GetDrwUpdateStatus() {
    KyrDrwUpdateTraceScope scope("KyrDrwParmLinkDrwUpdateAdapater::GetDrwUpdateStatus", this);
    int protocol = 0;
    if (FAILED(KyrDrwUpdateDependenciesServices::GetDrwProtocol(GetImpl(), protocol))) return 1;
    // Starting from 1 means that protocol 4 and an unexpected protocol both answer up to date.
    unsigned char status = 1;
    HRESULT last = S_OK;
    switch (protocol) {
        case 1:
            last = CheckExternalLinkStatus(status);
            // Left undecided by the external status: the feature's own state decides.
            if (last == S_FALSE) last = CheckSpecStatus(status);
            break;
        case 2:
            last = CheckSpecStatus(status);
            break;
        case 4:
            break;
        default:
            KyrReportInternalCheck("", kUnexpectedProtocol, kyrCheckSource, __LINE__);
            break;
    }
    // A failed check skips the hook, and status still holds 1 then, because both checks write it
    // only on their way to S_OK.
    if (FAILED(last)) return status;
    // The hook takes the status by value, so it can object through its HRESULT but cannot alter
    // what is returned; a failure is reported and the status goes out unchanged.
    KyrCheckBool(SUCCEEDED(_OnStatusRequest(status)), "Error in virtual method _OnStatusRequest!");
    return status;
}

HRESULT KyrDrwParmLinkDrwUpdateAdapater::CheckExternalLinkStatus(unsigned char& status) {
    KyrDrwUpdateTraceScope scope("KyrDrwParmLinkDrwUpdateAdapater::CheckExternalLinkStatus", this);
    KyrIDrwParmLink_var link(GetImpl());
    if (!KyrCheckPointer(link, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // The host's request mode; the link may overwrite it, 0 telling it reached no parameter.
    int mode = 6;
    KyrBaseUnknown_var parameter;
    if (FAILED(link->GetLinkedParameter(parameter, mode))) return E_FAIL;
    // A nonzero mode, the preset 6 included, settles the status at 1 without asking the
    // synchronization service.
    if (mode != 0) {
        status = 1;
        return S_OK;
    }
    KyrISpecAttrAccess_var access(GetImpl());
    if (!KyrCheckPointer(access, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Preset to a value that is neither 0 nor 1, so a service that succeeds without setting it
    // ends in the report below and status keeps what the caller passed in.
    int result = 4;
    // A nonzero return is not treated as an error: S_FALSE sends GetDrwUpdateStatus on to
    // CheckSpecStatus.
    if (KyrOsmExternalServices::SynchronizeStatus(access.get(), KyrKeySetDraftCatalog::GetKeyDrwParmExtLinkLinkToParm(),
                                                  result) != 0)
        return S_FALSE;
    if (result == 0)
        status = 0;
    else if (result == 1)
        status = 1;
    else
        KyrReportInternalCheck("", "KyrOsmExternalServices::SynchronizeStatus() returned an unexpected value!",
                               kyrCheckSource, __LINE__);
    return S_OK;
}

HRESULT KyrDrwParmLinkDrwUpdateAdapater::CheckSpecStatus(unsigned char& status) {
    KyrDrwUpdateTraceScope scope("KyrDrwParmLinkDrwUpdateAdapater::CheckSpecStatus", this);
    KyrISpecObject_var feature(GetImpl());
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    status = feature->IsUpToDate() ? 1 : 0;
    return S_OK;
}

unsigned char KyrDrwParmLinkDrwUpdateAdapater::IsCachePossible() {
    KyrDrwUpdateTraceScope scope("KyrDrwParmLinkDrwUpdateAdapater::IsCachePossible", this);
    int protocol = 0;
    // A failed protocol read allows the cache, in line with the 1 that GetDrwUpdateStatus returns
    // in the same case.
    if (FAILED(KyrDrwUpdateDependenciesServices::GetDrwProtocol(GetImpl(), protocol))) return 1;
    switch (protocol) {
        // Under protocol 1 the status comes from the linked parameter and the external
        // synchronization, which look beyond the feature's own state.
        case 1:
            return 0;
        case 2:
        case 4:
            return 1;
        default:
            KyrReportInternalCheck("", kUnexpectedProtocol, kyrCheckSource, __LINE__);
            return 1;
    }
}

HRESULT KyrEDrwParmExtLinkDrwUpdate::_OnStatusRequest(unsigned char) {
    KyrDrwUpdateTraceScope scope("KyrEDrwParmExtLinkDrwUpdate::_OnStatusRequest", this);
    return S_OK;
}

HRESULT KyrEDrwParmSelfLinkDrwUpdate::_OnStatusRequest(unsigned char) {
    KyrDrwUpdateTraceScope scope("KyrEDrwParmSelfLinkDrwUpdate::_OnStatusRequest", this);
    return S_OK;
}
