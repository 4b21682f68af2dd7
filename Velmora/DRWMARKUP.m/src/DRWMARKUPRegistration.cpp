// Registration entries of the module DRWMARKUP.m: bags of draw items, generated edges, detail callouts and axis
// lines as elements annotations are placed on and oriented by, the view of a bag, what drafting connectors
// designate in a view, and the connector a path object makes.
#include "KyrDrawEdgeForMarkupable.h"
#include "KyrDrawEdgeForOrientable.h"
#include "KyrDrwAxisLineForMarkupable.h"
#include "KyrDrwBagOfItemsForMarkupable.h"
#include "KyrDrwBagOfItemsForOrientable.h"
#include "KyrDrwDetailCalloutForMarkupable.h"
#include "KyrDrwDetailCalloutForOrientable.h"
#include "KyrEDrwBagOfItemsEltInView.h"
#include "KyrEAnnViewLegacyServices.h"
#include "KyrEDrwDrwConnector.h"
#include "KyrEPathObjectAnnBaseRef.h"
#include "KyrVelmoraModules.h"

KyrRegModule KyrDRWMARKUPModule() {
    static const KyrRegEntry entries[] = {
        KyrBOAEntry(KyrIDrwMarkupable, KyrDrwBagOfItemsForMarkupable, "KyrDrwBagOfItems"),
        KyrBOAEntry(KyrIDrwOrientable, KyrDrwBagOfItemsForOrientable, "KyrDrwBagOfItems"),
        KyrBOAEntry(KyrIDrwEltInView, KyrEDrwBagOfItemsEltInView, "KyrDrwBagOfItems"),
        KyrBOAEntry(KyrIDrwMarkupable, KyrDrwDetailCalloutForMarkupable, "DrwDetailCallout"),
        KyrBOAEntry(KyrIDrwMarkupable, KyrDrwAxisLineForMarkupable, "DrwAxisLine"),
        KyrBOAEntry(KyrIDrwMarkupable, KyrDrawEdgeForMarkupable, "KyrEarlyGenItem"),
        KyrBOAEntry(KyrIDrwOrientable, KyrDrawEdgeForOrientable, "KyrEarlyGenItem"),
        // What a drafting connector designates in a view.
        KyrBOAEntry(KyrIDrwDrwConnector, KyrEDrwDrwConnector, "DrwConnector"),
        KyrBOAEntry(KyrIDrwOrientable, KyrDrwDetailCalloutForOrientable, "DrwDetailCallout"),
        // The drafting connector a path object makes.
        KyrBOAEntry(KyrIAnnBaseReference, KyrEPathObjectAnnBaseRef, "KyrPathObject"),
        // The legacy services of views.
        KyrInterfaceEntry(KyrIAnnViewLegacyServices),
        KyrBOAEntry(KyrIAnnViewLegacyServices, KyrEAnnViewLegacyServices, "View"),
    };
    static const KyrRegModule module = {"DRWMARKUP.m", entries, sizeof entries / sizeof entries[0]};
    return module;
}
