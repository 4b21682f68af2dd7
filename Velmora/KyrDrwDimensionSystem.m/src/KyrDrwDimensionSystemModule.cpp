// Registration entries of the dimension-system module.
#include "KyrDftElementWithStyleForDimensionSystem.h"
#include "KyrDimSysExtIVisProperties.h"
#include "KyrDimSystemVisu.h"
#include "KyrDrwChainedDimSystem.h"
#include "KyrDrwCumulatedDimSystem.h"
#include "KyrDrwDimSysModelEvents.h"
#include "KyrDrwDimSysTextProperties.h"
#include "KyrDrwDimSystem.h"
#include "KyrDrwDimSystemBehaviours.h"
#include "KyrDrwDimSystemFeat.h"
#include "KyrDrwDimSystemLineUp.h"
#include "KyrDrwDimSystemMdl.h"
#include "KyrDrwDimSystemNumProperties.h"
#include "KyrDrwDimSystemPro.h"
#include "KyrDrwStackedDimSystem.h"
#include "KyrSpecObjectExt.h"
#include "KyrVelmoraModules.h"

// Hands out the table that ties interfaces to the classes implementing them. Every entry carries
// the same "DrwDimSystem" type name, which is also the name the extension classes pass to
// KyrImplementExtension, so the spelling has to match in both places. A class may serve several
// interfaces, one entry for each: KyrEDrwDimSystemInstance appears three times and
// KyrDimSystemVisu twice.
KyrRegModule KyrDrwDimensionSystemModule() {
    // The array must be static because the returned KyrRegModule holds a pointer to it; a local
    // array would be gone once the function returns. It is filled on the first call and shared by
    // later ones.
    static const KyrRegEntry entries[] = {
        KyrTIEEntry(KyrIBuild, KyrDrwDimSystemFeat, "DrwDimSystem"),
        KyrSpecObjectEntry(KyrDrwDimSystemFeat, "DrwDimSystem"),
        KyrTIEEntry(LifeCycleObject, KyrDrwDimSystemFeat, "DrwDimSystem"),
        KyrBOAEntry(KyrIDrwDimSystemMdl, KyrDrwDimSystemMdl, "DrwDimSystem"),
        KyrBOAEntry(KyrIDrwDimSystem, KyrDrwDimSystem, "DrwDimSystem"),
        KyrTIEEntry(KyrIDrwDimSystemPro, KyrDrwDimSystemPro, "DrwDimSystem"),
        KyrBOAEntry(KyrIDrwDimLineUp, KyrDrwDimSystemLineUp, "DrwDimSystem"),
        KyrBOAEntry(KyrIDrwStackedDimSystem, KyrDrwStackedDimSystem, "DrwDimSystem"),
        KyrBOAEntry(KyrIDrwChainedDimSystem, KyrDrwChainedDimSystem, "DrwDimSystem"),
        KyrBOAEntry(KyrIDrwCumulatedDimSystem, KyrDrwCumulatedDimSystem, "DrwDimSystem"),
        KyrTIEEntry(KyrIModelEvents, KyrDrwDimSysModelEvents, "DrwDimSystem"),
        KyrBOAEntry(KyrIDrwForLocalRef, KyrDrwDimSystemForLocalRef, "DrwDimSystem"),
        KyrBOAEntry(KyrIDrwUndoRedo, KyrDrwDimSystemUndoRedo, "DrwDimSystem"),
        KyrBOAEntry(KyrI2DSubstituteColor, KyrEDimSystem2DSubstituteColor, "DrwDimSystem"),
        KyrBOAEntry(KyrIAlias, KyrEDrwDimSystemAlias, "DrwDimSystem"),
        KyrTIEEntry(KyrIInstance, KyrEDrwDimSystemInstance, "DrwDimSystem"),
        KyrTIEEntry(KyrIInstanceAttributes, KyrEDrwDimSystemInstance, "DrwDimSystem"),
        KyrTIEEntry(KyrIParmPublisher, KyrEDrwDimSystemInstance, "DrwDimSystem"),
        KyrTIEEntry(KyrI2DGeoVisu, KyrDimSystemVisu, "DrwDimSystem"),
        KyrTIEEntry(KyrIDftDittoVisu, KyrDimSystemVisu, "DrwDimSystem"),
        KyrBOAEntry(KyrIDrwTextProperties, KyrDrwDimSysTextProperties, "DrwDimSystem"),
        KyrBOAEntry(KyrIDrwNumericalProperties, KyrDrwDimSystemNumProperties, "DrwDimSystem"),
        KyrTIEEntry(KyrIVisProperties, KyrDimSysExtIVisProperties, "DrwDimSystem"),
        KyrBOAEntry(KyrIDftElementWithStyle, KyrDftElementWithStyleForDimensionSystem, "DrwDimSystem"),
    };
    // The count is derived from the array's size, so adding or removing an entry above needs no
    // second edit here.
    return {"KyrDrwDimensionSystem.m", entries, sizeof entries / sizeof entries[0]};
}
