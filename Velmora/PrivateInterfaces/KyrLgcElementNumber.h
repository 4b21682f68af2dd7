// The element number of the legacy element behind an extension, as the legacy elements' GetJele answers it.
#pragma once
#include "KyrInternalCheck.h"
#include "KyrLgcRoutines.h"
#include "KyrvaModel.h"

// The number of the live element behind the extended object, else 0. A missing entity ("ON POINTER ") and a
// number of 0 or less ("BOOL IS FALSE") are reported under the caller's source; an element that is not live
// is reported too when reportDead is set.
inline int KyrLgcElementNumber(KyrBaseUnknown* extension, const char* source, int line, bool reportDead) {
    KyrvaEntity* entity = GetKyrvaEntity(extension ? extension->GetImpl(0) : nullptr);
    if (!entity) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, "", source, line);
        return 0;
    }
    int number = entity->GetJele();
    if (number <= 0) {
        KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "", source, line);
        return 0;
    }
    int flag = 0;
    rececc(&number, &flag);
    if (flag >= 1) return number;
    if (reportDead) KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "", source, line);
    return 0;
}
