#include "KyrEDetailCalloutAnnBaseRef.h"

#include "KyrIDrwDetailCallout.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEDetailCalloutAnnBaseRef");

KyrImplementClass(KyrEDetailCalloutAnnBaseRef, DataExtension, KyrBaseUnknown, DrwDetailCallout);

HRESULT KyrEDetailCalloutAnnBaseRef::ConnectAnnotation(KyrBaseUnknown*, KyrBaseUnknown*,
                                                       KyrBaseUnknown_var& connector) {
    connector = nullptr;
    return E_NOTIMPL;
}

HRESULT KyrEDetailCalloutAnnBaseRef::CreateConnector(KyrBaseUnknown*, KyrBaseUnknown*, const double* point,
                                                     KyrBaseUnknown_var& connector) {
    KyrIDrwDetailCallout_var callout(GetImpl());
    if (!KyrCheckPointer(callout.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(point, "")) return E_UNEXPECTED;
    connector = callout->GetElementAt(KyrMathPoint2D(point[0], point[1]));
    return S_OK;
}
