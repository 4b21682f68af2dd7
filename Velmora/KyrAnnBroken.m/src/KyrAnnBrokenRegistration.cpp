// Registration entries of the module KyrAnnBroken.m: the annotation break feature.
#include "KyrAnnBrokenExtIVisProperties.h"
#include "KyrDrwAnnBroken.h"
#include "KyrDrwAnnBrokenCCP.h"
#include "KyrDrwAnnBrokenForLocalRef.h"
#include "KyrDrwAnnBrokenVisu.h"
#include "KyrEDrwAnnBrokenInstance.h"
#include "KyrEDrwAnnBrokenStatusProperties.h"
#include "KyrEDrwAnnBrokenTextProperties.h"
#include "KyrVelmoraModules.h"

// Lists which class serves which interface for the feature type "DrwAnnBroken". A class has one
// entry per interface it serves: KyrDrwAnnBroken has six and KyrEDrwAnnBrokenInstance three, so
// serving a further interface takes a further entry as well as the code in the class.
KyrRegModule KyrAnnBrokenModule() {
    // Static because the module description below refers to this table and is used after the
    // function has returned.
    static const KyrRegEntry entries[] = {
        KyrTIEEntry(KyrIDrwAnnBroken, KyrDrwAnnBroken, "DrwAnnBroken"),
        KyrTIEEntry(KyrIDrwEltWithLeader, KyrDrwAnnBroken, "DrwAnnBroken"),
        KyrTIEEntry(KyrIMove2D, KyrDrwAnnBroken, "DrwAnnBroken"),
        KyrTIEEntry(KyrIDftEquivMatrixForExplode, KyrDrwAnnBroken, "DrwAnnBroken"),
        KyrTIEEntry(KyrIBuild, KyrDrwAnnBroken, "DrwAnnBroken"),
        // The component services reach the break's legacy element through the component interface.
        KyrTIEEntry(KyrIDrwAnnotationComponent, KyrDrwAnnBroken, "DrwAnnBroken"),
        KyrBOAEntry(KyrICutAndPastable, KyrDrwAnnBrokenCCP, "DrwAnnBroken"),
        KyrBOAEntry(KyrIDrwForLocalRef, KyrDrwAnnBrokenForLocalRef, "DrwAnnBroken"),
        KyrBOAEntry(KyrIAnnStatusProperties, KyrEDrwAnnBrokenStatusProperties, "DrwAnnBroken"),
        KyrBOAEntry(KyrIVisProperties, KyrAnnBrokenExtIVisProperties, "DrwAnnBroken"),
        KyrTIEEntry(KyrIInstance, KyrEDrwAnnBrokenInstance, "DrwAnnBroken"),
        KyrTIEEntry(KyrIInstanceAttributes, KyrEDrwAnnBrokenInstance, "DrwAnnBroken"),
        KyrTIEEntry(KyrIParmPublisher, KyrEDrwAnnBrokenInstance, "DrwAnnBroken"),
        KyrBOAEntry(KyrIDrwTextProperties, KyrEDrwAnnBrokenTextProperties, "DrwAnnBroken"),
        // The display of breaks.
        KyrTIEEntry(KyrI2DGeoVisu, KyrDrwAnnBrokenVisu, "DrwAnnBroken"),
    };
    // The count is taken from the table itself, 15 for the entries above, so adding or removing
    // one needs no second change.
    static const KyrRegModule module = {"KyrAnnBroken.m", entries, sizeof entries / sizeof entries[0]};
    return module;
}
