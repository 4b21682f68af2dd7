/*
 * Defines and implements two interfaces, the associative orientation and the geometry it follows,
 * because one header declares both.
 */
#include "KyrIDrwAssociativeOrientation.h"

const KyrIID IID_KyrIDrwAssociativeOrientation = {
    0xeeaa7f88, 0x4792, 0x413f, {0xb3, 0x0f, 0xae, 0x1d, 0xca, 0xed, 0x4c, 0x1c}};
KyrImplementInterface(KyrIDrwAssociativeOrientation, IID_KyrIDrwAssociativeOrientation);

// A separate identifier, so the geometry is asked for independently of the orientation.
const KyrIID IID_KyrIDrwOrientationGeometry = {
    0x50a10110, 0x2816, 0x4a50, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x50, 0x10, 0x01}};
KyrImplementInterface(KyrIDrwOrientationGeometry, IID_KyrIDrwOrientationGeometry);
