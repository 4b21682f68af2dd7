// The host session of a fuzz target: the library registered and one session opened on the first input, kept to
// the end of the process, as a host keeps its own.
#pragma once
#include "KyrCheckJournal.h"
#include "KyrHostSession.h"
#include "VelmoraTest.h"

inline KyrHostSession& FuzzSession() {
    static KyrHostSession* session = [] {
        VelmoraEnsureRegistered();
        return new KyrHostSession();
    }();
    return *session;
}
