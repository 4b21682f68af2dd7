// The modification observable of a drafting connector ("DrwConnector") held as a begin-point reference: while it
// has observers it follows the model events of a technological-link connector, or the update event of any other
// connector feature, and a modification (KyrModify) notifies them; other notifications are ignored.
#pragma once
#include "KyrAnnReferenceObservable.h"
#include "KyrIAnnModificationObservable.h"

class KyrEDrwConnectorAnnForeShortenedReferenceModificationObservable
    : public KyrAnnReferenceObservable<KyrIAnnModificationObservable> {
    KyrDeclareClass;

public:
    KyrEDrwConnectorAnnForeShortenedReferenceModificationObservable() = default;

protected:
    HRESULT StartObserving() override;
    HRESULT StopObserving() override;
    // What the host's event brings, with the identifier of the callback it reached.
    void OnEvent(KyrNotification* notification, KyrCallback callback);
};
