// The library's load entry: the host opens the library and calls KyrGetRegistrationModules to run its table.
#include <vector>

#include "KyrVelmoraModules.h"

namespace {
// Explicit list of the library's modules, in the order the host runs them.
const std::vector<KyrRegModule>& Modules() {
    static const std::vector<KyrRegModule> modules = {
        KyrDimEarlyModule(),
        KyrDrwDimensionModule(),
        KyrAnnStandardModule(),
        KyrAnnDftInfraModule(),
        KyrAnnLgcContainerModule(),
        KyrAnnLgcAnnotModule(),
        KyrAnnBrokenModule(),
        KyrAnnDftLegacyModule(),
        KyrDrwAnnGeomLinkModule(),
        KyrAnnAssAnnotationModule(),
        KyrDRWMARKUPModule(),
        KyrQuillmarkModule(),
        KyrDftDimensionModule(),
        KyrAnnDimensionQslIntegrationModule(),
        KyrDrwDimensionSystemModule(),
        KyrAnnDimensionRepModule(),
    };
    return modules;
}
}  // namespace

extern "C" const KyrRegModule* KyrGetRegistrationModules(size_t* moduleCount) {
    const std::vector<KyrRegModule>& modules = Modules();
    if (moduleCount) *moduleCount = modules.size();
    return modules.data();
}
