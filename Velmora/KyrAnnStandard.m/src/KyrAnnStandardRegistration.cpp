// Registration entries of the module KyrAnnStandard.m: the drafting standard on "DrwStandard".
#include "KyrDftStandard.h"
#include "KyrVelmoraModules.h"

KyrRegModule KyrAnnStandardModule() {
    static const KyrRegEntry entries[] = {
        KyrTIEEntry(KyrIDftStandard, KyrDftStandard, "DrwStandard"),
        KyrTIEEntry(KyrIDibStandard, KyrDftStandard, "DrwStandard"),
        KyrTIEEntry(KyrIDibStandardContent, KyrDftStandard, "DrwStandard"),
        KyrTIEEntry(KyrIDrwStandard, KyrDftStandard, "DrwStandard"),
    };
    static const KyrRegModule module = {"KyrAnnStandard.m", entries, sizeof entries / sizeof entries[0]};
    return module;
}
