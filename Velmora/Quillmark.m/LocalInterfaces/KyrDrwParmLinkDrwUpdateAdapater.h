// The drawing-update leaf of the external and self parameter links of texts: the status and the caching follow
// the feature's drawing-update protocol. 1: the link's external status, then, when that leaves it undecided, the
// feature's own state; no caching. 2: the feature's own state, cached. 4: up to date, cached. Every status asked
// goes through _OnStatusRequest, unless the check that gave it failed.
#pragma once
#include "KyrCompLeafDrwUpdateAdapter.h"

class KyrDrwParmLinkDrwUpdateAdapater : public KyrCompLeafDrwUpdateAdapter {
    KyrDeclareClass;

public:
    unsigned char GetDrwUpdateStatus() override;
    unsigned char IsCachePossible() override;
    // The hook that sees each status answered.
    virtual HRESULT _OnStatusRequest(unsigned char status) = 0;
    // The link's external status: S_OK with the status set (1 when the link reaches its parameter, else the
    // synchronisation of its "LinkToParm" attribute); S_FALSE, status unchanged, when the synchronisation
    // fails; E_FAIL when the link cannot be asked; E_UNEXPECTED without link or attribute access.
    virtual HRESULT CheckExternalLinkStatus(unsigned char& status);
    // The feature's up-to-date state: S_OK; E_UNEXPECTED, status unchanged, without feature.
    virtual HRESULT CheckSpecStatus(unsigned char& status);
};

class KyrEDrwParmExtLinkDrwUpdate : public KyrDrwParmLinkDrwUpdateAdapater {
    KyrDeclareClass;

public:
    HRESULT _OnStatusRequest(unsigned char status) override;
};

class KyrEDrwParmSelfLinkDrwUpdate : public KyrDrwParmLinkDrwUpdateAdapater {
    KyrDeclareClass;

public:
    HRESULT _OnStatusRequest(unsigned char status) override;
};
