// The point steps of a dimension's build; not available yet.
#include "KyrAnnDescription.h"
#include "KyrDrwDimBuildServices.h"

void KyrDrwDimBuildServices::InitDescription(KyrIDrwDimDimensionMdl*, KyrAnnDescription&) {}

int KyrDrwDimBuildServices::BuildDimensionPoints(KyrIDrwDimDimensionMdl*, KyrDrwDimType, int, KyrBaseUnknown*,
                                                 KyrBaseUnknown*, int&, double&, double&, double*,
                                                 KyrAnnDescription&) {
    return -1;
}

HRESULT KyrDrwDimBuildServices::BuildPoints(KyrIDrwDimDimensionMdl*, int, KyrDrwDimType, const double*,
                                            KyrBaseUnknown*, KyrBaseUnknown*, KyrAnnDescription&) {
    return E_NOTIMPL;
}

HRESULT KyrDrwDimBuildServices::UpdateForeshortenedBeginPoint(KyrBaseUnknown*, const double*, double*) {
    return E_NOTIMPL;
}

HRESULT KyrDrwDimBuildServices::RelimitExtLines(KyrIDrwDimDimensionMdl*, KyrBaseUnknown*,
                                                KyrIAnnDimConstraintGeomHandler*, KyrAnnDescription&) {
    return E_NOTIMPL;
}
