// Registration entries of the module KyrDimEarly.m.
#include <iterator>

#include "KyrEDrwDimensionAnnDimensionModel.h"
#include "KyrVelmoraModules.h"

KyrRegModule KyrDimEarlyModule() {
    // The array is static because the returned record is built from its address and is read after
    // this function has ended.
    static const KyrRegEntry entries[] = {
        KyrInterfaceEntry(KyrIAnnDimensionModel),
        KyrBOAEntry(KyrIAnnDimensionModel, KyrEDrwDimensionAnnDimensionModel, "DrwDimension"),
    };
    return {"KyrDimEarly.m", entries, std::size(entries)};
}
