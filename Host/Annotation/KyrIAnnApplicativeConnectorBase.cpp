/*
 * Gives the identifier declared extern in the header its single definition for the program.
 */
#include "KyrIAnnApplicativeConnectorBase.h"

const KyrIID IID_KyrIAnnApplicativeConnectorBase = {
    0x5e1d0201, 0x2817, 0x4a04, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x28, 0x17, 0x04}};
KyrImplementInterface(KyrIAnnApplicativeConnectorBase, IID_KyrIAnnApplicativeConnectorBase);
