// Registration entries of the module KyrAnnDimensionQslIntegration.m: annotation dimensions seen by the constraint
// solver.
#include "KyrEDimensionICst.h"
#include "KyrEDrwDrwDimMdlAnnDimension.h"
#include "KyrVelmoraModules.h"

KyrRegModule KyrAnnDimensionQslIntegrationModule() {
    static const KyrRegEntry entries[] = {
        KyrBOAEntry(KyrICst, KyrEDimensionICst, "AnnDimension"),
        KyrBOAEntry(KyrIDrwDrwDimMdl, KyrEDrwDrwDimMdlAnnDimension, "AnnDimension"),
    };
    static const KyrRegModule module = {"KyrAnnDimensionQslIntegration.m", entries, sizeof entries / sizeof entries[0]};
    return module;
}
