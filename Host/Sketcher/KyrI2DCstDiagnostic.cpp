/*
 * Defines the identifier of the constraint diagnostic interface and registers it.
 */
#include "KyrI2DCstDiagnostic.h"

const KyrIID IID_KyrI2DCstDiagnostic = {0x9365dd47, 0x663d, 0x4fff, {0xab, 0xf5, 0x02, 0xfc, 0xea, 0xf2, 0x17, 0xd8}};
KyrImplementInterface(KyrI2DCstDiagnostic, IID_KyrI2DCstDiagnostic);
