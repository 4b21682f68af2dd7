/*
 * Keeps the dimension switches in one state object of the host session. Each getter and setter
 * asks the session for it anew, so no value is held here between calls. SetNewDimActivated and
 * SetNewDimActivation write the same integer, so the later call wins.
 */
#include "KyrNewDimActivation.h"

#include "KyrHostSession.h"

namespace {
struct KyrNewDimActivationState : KyrSessionState {
    bool noLgcContCreation = false;
    int newDimActivated = 0;
    int slope = 0;
};
}  // namespace

bool KyrNewDimActivation::NoLgcContCreation() {
    return KyrHostSession::State<KyrNewDimActivationState>().noLgcContCreation;
}

void KyrNewDimActivation::SetNoLgcContCreation(bool on) {
    KyrHostSession::State<KyrNewDimActivationState>().noLgcContCreation = on;
}

int KyrNewDimActivation::IsNewDimActivated() {
    return KyrHostSession::State<KyrNewDimActivationState>().newDimActivated;
}

void KyrNewDimActivation::SetNewDimActivated(bool on) {
    // True stores 1, so a 3 set earlier through SetNewDimActivation is replaced.
    KyrHostSession::State<KyrNewDimActivationState>().newDimActivated = on ? 1 : 0;
}

void KyrNewDimActivation::SetNewDimActivation(int value) {
    KyrHostSession::State<KyrNewDimActivationState>().newDimActivated = value;
}

int KyrNewDimActivation::Slope() {
    return KyrHostSession::State<KyrNewDimActivationState>().slope;
}

void KyrNewDimActivation::SetSlope(int value) {
    KyrHostSession::State<KyrNewDimActivationState>().slope = value;
}
