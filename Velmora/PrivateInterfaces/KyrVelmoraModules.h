// The registration entries of each module of the library; KyrGetRegistrationModules joins them.
#pragma once
#include "KyrRegistration.h"

// Each module contributes one function answering its entries (declared here as modules are added).
KyrRegModule KyrDimEarlyModule();
KyrRegModule KyrDrwDimensionModule();
KyrRegModule KyrAnnStandardModule();
KyrRegModule KyrAnnDftInfraModule();
KyrRegModule KyrAnnLgcContainerModule();
KyrRegModule KyrAnnLgcAnnotModule();
KyrRegModule KyrAnnBrokenModule();
KyrRegModule KyrAnnDftLegacyModule();
KyrRegModule KyrDrwAnnGeomLinkModule();
KyrRegModule KyrAnnAssAnnotationModule();
KyrRegModule KyrDRWMARKUPModule();
KyrRegModule KyrQuillmarkModule();
KyrRegModule KyrDftDimensionModule();
KyrRegModule KyrAnnDimensionQslIntegrationModule();
KyrRegModule KyrDrwDimensionSystemModule();
KyrRegModule KyrAnnDimensionRepModule();
