/*
 * Defines the connector's interface identifier; the default E_NOTIMPL bodies stand inline in the
 * header.
 */
#include "KyrIAnnApplicativeConnector.h"

const KyrIID IID_KyrIAnnApplicativeConnector = {
    0x5e1d0201, 0x2816, 0x4a04, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x28, 0x16, 0x04}};
KyrImplementInterface(KyrIAnnApplicativeConnector, IID_KyrIAnnApplicativeConnector);
