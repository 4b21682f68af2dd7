// Registration entries of the module DRWMARKUP.m: bags of draw items and detail callouts as elements annotations
// are placed on and oriented by, and the view of a bag.
#include "KyrDrwBagOfItemsForMarkupable.h"
#include "KyrDrwBagOfItemsForOrientable.h"
#include "KyrDrwDetailCalloutForMarkupable.h"
#include "KyrDrwDetailCalloutForOrientable.h"
#include "KyrEDrwBagOfItemsEltInView.h"
#include "KyrVelmoraModules.h"

KyrRegModule KyrDRWMARKUPModule() {
    static const KyrRegEntry entries[] = {
        KyrBOAEntry(KyrIDrwMarkupable, KyrDrwBagOfItemsForMarkupable, "KyrDrwBagOfItems"),
        KyrBOAEntry(KyrIDrwOrientable, KyrDrwBagOfItemsForOrientable, "KyrDrwBagOfItems"),
        KyrBOAEntry(KyrIDrwEltInView, KyrEDrwBagOfItemsEltInView, "KyrDrwBagOfItems"),
        KyrBOAEntry(KyrIDrwMarkupable, KyrDrwDetailCalloutForMarkupable, "DrwDetailCallout"),
        KyrBOAEntry(KyrIDrwOrientable, KyrDrwDetailCalloutForOrientable, "DrwDetailCallout"),
    };
    static const KyrRegModule module = {"DRWMARKUP.m", entries, sizeof entries / sizeof entries[0]};
    return module;
}
