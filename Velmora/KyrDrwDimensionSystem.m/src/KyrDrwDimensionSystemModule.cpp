// Registration entries of the dimension-system module.
#include "KyrDrwDimSystem.h"
#include "KyrDrwDimSystemFeat.h"
#include "KyrDrwDimSystemMdl.h"
#include "KyrDrwDimSystemPro.h"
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
    };
    return {"KyrDrwDimensionSystem.m", entries, sizeof entries / sizeof entries[0]};
}
