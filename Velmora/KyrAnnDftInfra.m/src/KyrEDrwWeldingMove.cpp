/*
 * Attaches the KyrEDrwWeldingMove class to DrwWelding as a data extension.
 */
#include "KyrEDrwWeldingMove.h"

KyrImplementClass(KyrEDrwWeldingMove, DataExtension, KyrBaseUnknown, DrwWelding);
