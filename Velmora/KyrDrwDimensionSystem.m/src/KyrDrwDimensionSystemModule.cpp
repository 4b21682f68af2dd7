// Registration entries of the dimension-system module.
#include "KyrDrwChainedDimSystem.h"
#include "KyrDrwCumulatedDimSystem.h"
#include "KyrDrwDimSystem.h"
#include "KyrDrwDimSystemFeat.h"
#include "KyrDrwDimSystemMdl.h"
#include "KyrDrwDimSystemLineUp.h"
#include "KyrDrwDimSystemPro.h"
#include "KyrDrwStackedDimSystem.h"
#include "KyrSpecObjectExt.h"
#include "KyrVelmoraModules.h"

KyrRegModule KyrDrwDimensionSystemModule() {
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
    };
    return {"KyrDrwDimensionSystem.m", entries, sizeof entries / sizeof entries[0]};
}
