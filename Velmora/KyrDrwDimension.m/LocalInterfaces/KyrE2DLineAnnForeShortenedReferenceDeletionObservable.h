// The deletion observable of a 2D line ("2DLine") held as a begin-point reference: while it has observers it
// follows the deletion event of the line's feature events, and every event it hears notifies them.
#pragma once
#include "KyrAnnReferenceObservable.h"
#include "KyrIAnnDeletionObservable.h"

class KyrE2DLineAnnForeShortenedReferenceDeletionObservable
    : public KyrAnnReferenceObservable<KyrIAnnDeletionObservable> {
    KyrDeclareClass;

public:
    KyrE2DLineAnnForeShortenedReferenceDeletionObservable() = default;

protected:
    HRESULT StartObserving() override;
    HRESULT StopObserving() override;
    // What the host's event brings, with the identifier of the callback it reached.
    void OnDeletion(KyrCallback callback);
};
