// The model events of a dimension system ("DrwDimSystem"): a member's model notification goes out as a
// modification of the system carrying it (KyrModifySystemChild), so that the system's display updates that
// member's part; status-colour changes and notifications of other kinds go out unchanged.
#pragma once
#include "KyrExtIModelEvents.h"

class KyrDrwDimSysModelEvents : public KyrExtIModelEvents {
    KyrDeclareClass;

public:
    KyrDrwDimSysModelEvents() = default;

    HRESULT ConnectTo(KyrBaseUnknown* child) override;
    HRESULT DisconnectFrom(KyrBaseUnknown* child) override;
    void Receive(KyrNotification* notification, KyrSubscriberData data) override;
};
