// The views' own legacy services, except that they make no bag. A drafting view's services always make one (the
// view answers KyrIView), so no real road gives a view without a bag: this stands in for one.
#pragma once
#include "KyrDictionary.h"
#include "KyrEAnnViewLegacyServices.h"
#include "KyrRegistration.h"

class ViewServicesWithoutBags : public KyrEAnnViewLegacyServices {
public:
    // As the real services answer for no drafting view: E_FAIL, the bag untouched.
    HRESULT GetBagOfItems(KyrSmartPtr<KyrIDrwBagOfItems>&) override { return E_FAIL; }

    // Makes the session's views ("View") answer these services in place of their own.
    static void Attach() {
        KyrDictionary::AttachFake(
            "View", IID_KyrIAnnViewLegacyServices,
            [] { return static_cast<KyrBaseUnknown*>(new ViewServicesWithoutBags); },
            &KyrCastTo<KyrIAnnViewLegacyServices, ViewServicesWithoutBags>, true);
    }
};
