// The host session of a fuzz target: the library registered and one session opened on the first input, kept to
// the end of the process, as a host keeps its own. What the session records of every call (the legacy library's
// journal of routine calls, the internal-check reports, the error log, the trace output) is emptied at every
// input: over a long run it would otherwise grow without bound, and an input leaving more blocks allocated than
// it found makes libFuzzer run it again and scan the heap for leaks.
#pragma once
#include "KyrCheckJournal.h"
#include "KyrHostSession.h"
#include "KyrLgcState.h"
#include "KyrSysLog.h"
#include "KyrTrace.h"
#include "VelmoraTest.h"

inline KyrHostSession& FuzzSession() {
    static KyrHostSession* session = [] {
        VelmoraEnsureRegistered();
        return new KyrHostSession();
    }();
    KyrLgcState::Get().ClearJournal();
    KyrCheckJournalClear();
    KyrSysLogClear();
    KyrTrace::ClearSessionOutput();
    return *session;
}
