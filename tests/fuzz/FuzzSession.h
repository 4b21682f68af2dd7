// The host session of a fuzz target: the library registered and one session opened on the first input, kept to
// the end of the process, as a host keeps its own. The legacy library's journal of routine calls is emptied at
// every input: over a long run it would otherwise grow without bound.
#pragma once
#include "KyrCheckJournal.h"
#include "KyrHostSession.h"
#include "KyrLgcState.h"
#include "VelmoraTest.h"

inline KyrHostSession& FuzzSession() {
    static KyrHostSession* session = [] {
        VelmoraEnsureRegistered();
        return new KyrHostSession();
    }();
    KyrLgcState::Get().ClearJournal();
    return *session;
}
