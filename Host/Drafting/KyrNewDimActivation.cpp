#include "KyrNewDimActivation.h"

#include "KyrHostSession.h"

namespace {
struct KyrNewDimActivationState : KyrSessionState {
    bool noLgcContCreation = false;
    bool newDimActivated = false;
};
}  // namespace

bool KyrNewDimActivation::NoLgcContCreation() {
    return KyrHostSession::State<KyrNewDimActivationState>().noLgcContCreation;
}

void KyrNewDimActivation::SetNoLgcContCreation(bool on) {
    KyrHostSession::State<KyrNewDimActivationState>().noLgcContCreation = on;
}

bool KyrNewDimActivation::IsNewDimActivated() {
    return KyrHostSession::State<KyrNewDimActivationState>().newDimActivated;
}

void KyrNewDimActivation::SetNewDimActivated(bool on) {
    KyrHostSession::State<KyrNewDimActivationState>().newDimActivated = on;
}
