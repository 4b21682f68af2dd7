/*
 * Supplies the identifier the header only declares, then implements the interface with it.
 */
#include "KyrIDftCatalogIntegration.h"

const KyrIID IID_KyrIDftCatalogIntegration = {
    0xa835b99f, 0x2711, 0x4be1, {0x87, 0x41, 0x55, 0xdc, 0xfd, 0x6b, 0x44, 0x45}};
KyrImplementInterface(KyrIDftCatalogIntegration, IID_KyrIDftCatalogIntegration);
