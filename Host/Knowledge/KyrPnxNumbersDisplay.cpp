#include "KyrPnxNumbersDisplay.h"

#include "KyrHostSession.h"

namespace {
struct KyrPnxNumbersDisplayState : KyrSessionState {
    int readOnlyDecimals = 3, editableDecimals = 3, lowExponent = 7;
};
KyrPnxNumbersDisplayState& State() {
    return KyrHostSession::State<KyrPnxNumbersDisplayState>();
}
}  // namespace

int KyrPnxNumbersDisplay::GetRODecimalsNbProperty(KyrIPnxMagnitude*) {
    return State().readOnlyDecimals;
}
int KyrPnxNumbersDisplay::GetRWDecimalsNbProperty(KyrIPnxMagnitude*) {
    return State().editableDecimals;
}
int KyrPnxNumbersDisplay::GetLowExposantProperty(KyrIPnxMagnitude*) {
    return State().lowExponent;
}
void KyrPnxNumbersDisplay::Set(int readOnlyDecimals, int editableDecimals, int lowExponent) {
    State().readOnlyDecimals = readOnlyDecimals;
    State().editableDecimals = editableDecimals;
    State().lowExponent = lowExponent;
}
