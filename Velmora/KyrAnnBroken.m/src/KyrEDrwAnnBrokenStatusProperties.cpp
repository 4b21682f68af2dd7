/*
 * Links a break to the status colours of its drawing. One method dispatches a notification when
 * the colour changes, the other reads the colour from the repository for breaks in the drawing's
 * container.
 */
#include "KyrEDrwAnnBrokenStatusProperties.h"

#include "KyrExtensionClass.h"
#include "KyrAnnColorStatusChanged.h"
#include "KyrAnnViewContAccessTool.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrIAnnStatusColorRepositories.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnBroken.m\\src\\KyrEDrwAnnBrokenStatusProperties");

KyrImplementExtension(KyrEDrwAnnBrokenStatusProperties, CacheExtension, KyrBaseUnknown, "DrwAnnBroken");

HRESULT KyrEDrwAnnBrokenStatusProperties::NotifyStatusColorChanged() {
    KyrBaseUnknown* object = GetImpl();
    // The break's visualisation recognises this class in ModifyRep and recolours the drawn
    // annotation without passing the notification to its base class.
    auto notification = KyrAdopt(new KyrAnnColorStatusChanged(object));
    return KyrDibVisuEventsToolbox::DispatchNotification(object, notification.get());
}

HRESULT KyrEDrwAnnBrokenStatusProperties::GetStatusColor(int& red, int& green, int& blue) {
    // An S_FALSE return leaves black here. S_FALSE passes SUCCEEDED, so a caller must compare with
    // S_OK.
    red = green = blue = 0;
    KyrIContainer_var container = KyrAnnViewContAccessTool::GetDrwCont(GetImpl());
    KyrIAnnStatusColorRepositories_var repositories(container.get());
    if (!KyrCheckPointer(repositories.get(), KYR_CHECK_NULL_HANDLER)) return S_FALSE;
    KyrIAnnStatusColorRepository_var breaks;
    if (!KyrCheckBool(SUCCEEDED(repositories->GetBrokenStatusColors(breaks)), "")) return S_FALSE;
    if (!KyrCheckPointer(breaks.get(), KYR_CHECK_NULL_HANDLER)) return S_FALSE;
    unsigned r = 0, g = 0, b = 0;
    HRESULT hr = breaks->GetColor({"DimBroken"}, r, g, b);
    // Returned without a report, unlike the other failures.
    if (hr == S_FALSE) return S_FALSE;
    if (!KyrCheckBool(hr == S_OK, "")) return S_FALSE;
    red = static_cast<int>(r);
    green = static_cast<int>(g);
    blue = static_cast<int>(b);
    return S_OK;
}
