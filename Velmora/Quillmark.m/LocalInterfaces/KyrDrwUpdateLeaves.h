// The drawing-update leaves of features that answer their own up-to-date state: the applicative connector of
// annotations, the referenced geometry datum and the plain parameter link of texts.
#pragma once
#include "KyrCompLeafDrwUpdateAdapter.h"

class KyrEAnnAppConnectorDrwUpdate : public KyrCompLeafDrwUpdateAdapter {
    KyrDeclareClass;

public:
    // The connector feature's up-to-date state; 1 (up to date) when the extension reaches no feature.
    unsigned char GetDrwUpdateStatus() override;
};

class KyrEAnnReferencedGeometryDatumDrwUpdate : public KyrCompLeafDrwUpdateAdapter {
    KyrDeclareClass;

public:
    // The datum feature's up-to-date state; 1 when the extension reaches no feature.
    unsigned char GetDrwUpdateStatus() override;
};

class KyrEDrwParmLinkDrwUpdate : public KyrCompLeafDrwUpdateAdapter {
    KyrDeclareClass;

public:
    // The link feature's up-to-date state; 1 when the extension reaches no feature.
    unsigned char GetDrwUpdateStatus() override;
};
