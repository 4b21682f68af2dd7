#include "KyrEDrwDimensionStatusProperties.h"

#include <iterator>

#include "KyrAnnColorStatusChanged.h"
#include "KyrAnnViewContAccessTool.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrIAnnStatusColorRepositories.h"
#include "KyrIContainer.h"
#include "KyrIDrwDimClipping.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrEDrwDimensionStatusProperties, CacheExtension, KyrIAnnStatusProperties, DrwDimension);

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrEDrwDimensionStatusProperties");

namespace {
// The status each analysis code names, by code; null for the codes that name none.
constexpr const char* kStatusNames[] = {"DimNonAssociative",
                                        "DimNotUpToDate",
                                        "DimFake",
                                        "DimDriving",
                                        nullptr,
                                        "DimTrue",
                                        nullptr,
                                        "Dim3DCst",
                                        nullptr,
                                        "KyrDrwIsolatedDim",
                                        "DrwDimOnNonVisGeom",
                                        "DrwTechFeatDim"};
constexpr const char* kClippedStatus = "KyrDrwClippedDim";

const char* StatusName(int code) {
    if (code < 0 || code >= static_cast<int>(std::size(kStatusNames))) return nullptr;
    return kStatusNames[code];
}
}  // namespace

HRESULT KyrEDrwDimensionStatusProperties::NotifyStatusColorChanged() {
    KyrBaseUnknown* object = GetImpl();
    auto notification = KyrAdopt(new KyrAnnColorStatusChanged(object));
    return KyrDibVisuEventsToolbox::DispatchNotification(object, notification.get());
}

HRESULT KyrEDrwDimensionStatusProperties::GetStatusColor(int& red, int& green, int& blue) {
    red = green = blue = 0;
    KyrBaseUnknown* object = GetImpl();
    KyrIDrwDimClipping_var clipping(object);
    if (!KyrCheckPointer(clipping.get(), KYR_CHECK_NULL_HANDLER)) return S_FALSE;
    KyrIContainer_var container = KyrAnnViewContAccessTool::GetDrwCont(object);
    KyrIAnnStatusColorRepositories_var repositories(container.get());
    if (!repositories) return S_OK;
    KyrIAnnStatusColorRepository_var repository;
    if (!KyrCheckBool(repositories->GetDimensionStatusColors(repository) == S_OK, "")) return S_FALSE;
    if (!KyrCheckPointer(repository.get(), KYR_CHECK_NULL_HANDLER)) return S_FALSE;
    KyrRawCollint codes;
    if (!KyrCheckBool(KyrDrwDimServices::GetAnalysisType(object, codes, 0) == S_OK, "")) return S_FALSE;
    KyrListValKyrString names;
    for (int code : codes)
        if (const char* name = StatusName(code)) names.Append(name);
    int mode = 0;
    if (clipping->GetClippingMode(mode) == S_OK && mode != 0) names.Append(kClippedStatus);
    unsigned r = 0, g = 0, b = 0;
    const HRESULT answer = repository->GetColor(names, r, g, b);
    if (answer == S_FALSE) return S_FALSE;
    if (!KyrCheckBool(answer == S_OK, "")) return S_FALSE;
    red = static_cast<int>(r);
    green = static_cast<int>(g);
    blue = static_cast<int>(b);
    return S_OK;
}
