/*
 * Keeps both version numbers in one record of session state, so that a value set is what later
 * reads in the same session answer. The setters store the number as given, and changing one
 * version leaves the other alone.
 */
#include "KyrDrwAnnotVersioningToolbox.h"

#include "KyrHostSession.h"

namespace {
// The initialisers are what the getters answer before a setter has run.
struct KyrAnnotVersions : KyrSessionState {
    int annotation = 64240, leader = 20;
};
}  // namespace

HRESULT KyrDrwAnnotVersioningToolbox::GetCurrentAnnotVersion(int& version) {
    version = KyrHostSession::State<KyrAnnotVersions>().annotation;
    return S_OK;
}
HRESULT KyrDrwAnnotVersioningToolbox::GetCurrentLeaderVersion(int& version) {
    version = KyrHostSession::State<KyrAnnotVersions>().leader;
    return S_OK;
}
void KyrDrwAnnotVersioningToolbox::SetCurrentAnnotVersion(int version) {
    KyrHostSession::State<KyrAnnotVersions>().annotation = version;
}
void KyrDrwAnnotVersioningToolbox::SetCurrentLeaderVersion(int version) {
    KyrHostSession::State<KyrAnnotVersions>().leader = version;
}
