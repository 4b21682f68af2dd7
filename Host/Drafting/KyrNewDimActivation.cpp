#include "KyrNewDimActivation.h"

#include "KyrHostSession.h"

namespace {
struct KyrNewDimActivationState : KyrSessionState {
    bool noLgcContCreation = false;
};
}  // namespace

bool KyrNewDimActivation::NoLgcContCreation() {
    return KyrHostSession::State<KyrNewDimActivationState>().noLgcContCreation;
}

void KyrNewDimActivation::SetNoLgcContCreation(bool on) {
    KyrHostSession::State<KyrNewDimActivationState>().noLgcContCreation = on;
}
