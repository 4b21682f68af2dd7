/*
 * Defines the identifier of the constraint analysis interface and registers it.
 */
#include "KyrI2DConstraintAnalysis.h"

const KyrIID IID_KyrI2DConstraintAnalysis = {
    0x2bae0748, 0x8729, 0x4a40, {0x83, 0xe5, 0x0c, 0x3d, 0x89, 0xf4, 0xb3, 0x99}};
KyrImplementInterface(KyrI2DConstraintAnalysis, IID_KyrI2DConstraintAnalysis);
