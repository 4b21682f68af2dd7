// Registration entries of the geometry-link module.
#include "KyrIAnnSelectionSetFacade.h"
#include "KyrVelmoraModules.h"

KyrRegModule KyrDrwAnnGeomLinkModule() {
    static const KyrRegEntry entries[] = {
        KyrInterfaceEntry(KyrIAnnSelectionSetFacade),
    };
    return {"KyrDrwAnnGeomLink.m", entries, sizeof entries / sizeof entries[0]};
}
