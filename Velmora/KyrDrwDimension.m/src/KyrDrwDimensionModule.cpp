// Registration entries of the module KyrDrwDimension.m.
#include <iterator>

#include "KyrDrwDimValueEarlySynchronize.h"
#include "KyrEDrwDimLinesEarlySynchronize.h"
#include "KyrEDrwDimensionEarlySynchronize.h"
#include "KyrVelmoraModules.h"

KyrRegModule KyrDrwDimensionModule() {
    static const KyrRegEntry entries[] = {
        KyrBOAEntry(KyrISpecSynchronize, KyrDrwDimValueEarlySynchronize, "KyrDrwDimValueEarly"),
        KyrBOAEntry(KyrISpecSynchronize, KyrEDrwDimLinesEarlySynchronize, "KyrDrwDimLinesEarly"),
        KyrBOAEntry(KyrISpecSynchronize, KyrEDrwDimensionEarlySynchronize, "KyrDrwDimensionEarly"),
    };
    return {"KyrDrwDimension.m", entries, std::size(entries)};
}
