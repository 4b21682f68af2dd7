// The modification observable of a 2D line ("2DLine") held as a begin-point reference: while it has observers it
// follows the line's model events (through their dispatcher, when the line has one), and a modification
// (KyrModify) notifies them; other notifications are ignored.
#pragma once
#include "KyrAnnReferenceObservable.h"
#include "KyrIAnnModificationObservable.h"

class KyrE2DLineAnnForeShortenedReferenceModificationObservable
    : public KyrAnnReferenceObservable<KyrIAnnModificationObservable> {
    KyrDeclareClass;

public:
    KyrE2DLineAnnForeShortenedReferenceModificationObservable() = default;

protected:
    HRESULT StartObserving() override;
    HRESULT StopObserving() override;
    // What the host's event brings, with the identifier of the callback it reached.
    void OnModelEvent(KyrNotification* notification, KyrCallback callback);
};
