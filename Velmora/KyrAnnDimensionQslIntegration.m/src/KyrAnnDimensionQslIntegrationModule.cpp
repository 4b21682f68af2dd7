// Registration entries of the module KyrAnnDimensionQslIntegration.m: annotation dimensions seen by the constraint
// solver.
#include "KyrEDimDataSetCstforQsl.h"
#include "KyrEDimDataSetDimCst.h"
#include "KyrEDimDataSetICst.h"
#include "KyrEDimensionActivate.h"
#include "KyrEDimensionICst.h"
#include "KyrEDrwDrwDimMdlAnnDimension.h"
#include "KyrVelmoraModules.h"

KyrRegModule KyrAnnDimensionQslIntegrationModule() {
    // Static because the module keeps a pointer to this table: the copy returned to the caller
    // still refers to it. Each row joins an interface and a class to a type name, so a class
    // serving several interfaces needs one row for each, and KyrICst can appear twice, with a
    // different class for each type.
    static const KyrRegEntry entries[] = {
        KyrBOAEntry(KyrICst, KyrEDimensionICst, "AnnDimension"),
        KyrBOAEntry(KyrIDrwDrwDimMdl, KyrEDrwDrwDimMdlAnnDimension, "AnnDimension"),
        KyrTIEEntry(KyrIActivate, KyrEDimensionActivate, "AnnDimension"),
        KyrTIEEntry(KyrIActivateInternal, KyrEDimensionActivate, "AnnDimension"),
        // Its dimensional data set, seen by the solver and the constraint modeler.
        KyrTIEEntry(KyrICstInternal, KyrEDimDataSetCstforQsl, "AnnDimensionalDataSet"),
        KyrTIEEntry(KyrI2DHybConstraint, KyrEDimDataSetCstforQsl, "AnnDimensionalDataSet"),
        KyrTIEEntry(KyrI2DHybConstraintExtends, KyrEDimDataSetCstforQsl, "AnnDimensionalDataSet"),
        KyrBOAEntry(KyrIDimCst, KyrEDimDataSetDimCst, "AnnDimensionalDataSet"),
        KyrBOAEntry(KyrICst, KyrEDimDataSetICst, "AnnDimensionalDataSet"),
    };
    // The count is taken from the table itself, so a row can be added or removed without touching
    // this line.
    static const KyrRegModule module = {"KyrAnnDimensionQslIntegration.m", entries, sizeof entries / sizeof entries[0]};
    return module;
}
