/*
 * Defines the identifier of an interface that adds no operations to its base.
 */
#include "PLMICatalogIntegration.h"

const KyrIID IID_PLMICatalogIntegration = {
    0x6c702082, 0x111a, 0x4302, {0x8f, 0x3a, 0x75, 0x9a, 0x92, 0xc8, 0x49, 0x11}};
KyrImplementInterface(PLMICatalogIntegration, IID_PLMICatalogIntegration);
