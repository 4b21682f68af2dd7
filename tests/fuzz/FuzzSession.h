// The host session of a fuzz target: the library registered and one session opened on the first input, kept to
// the end of the process, as a host keeps its own. What the session records of every call (the legacy library's
// journal of routine calls, the internal-check reports, the error log, the trace output, the visualisation
// events) is emptied at every input: over a long run it would otherwise grow without bound, and an input leaving
// more blocks allocated than it found makes libFuzzer run it again and scan the heap for leaks.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrCheckJournal.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrHostSession.h"
#include "KyrISpecObject.h"
#include "KyrLgcState.h"
#include "KyrSysLog.h"
#include "KyrTrace.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

inline void FuzzClearSessionRecords() {
    KyrLgcState::Get().ClearJournal();
    KyrCheckJournalClear();
    KyrSysLogClear();
    KyrTrace::ClearSessionOutput();
    KyrDibVisuEventsToolbox::ClearRecords();
}

inline KyrHostSession& FuzzSession() {
    static KyrHostSession* session = [] {
        VelmoraEnsureRegistered();
        return new KyrHostSession();
    }();
    FuzzClearSessionRecords();
    return *session;
}

// The drawing of the fuzz session, made on the first input that asks for it and kept to the end of the process.
// A target makes the features an input needs in it and removes them after the input.
inline TestDrawing& FuzzDrawing() {
    FuzzSession();
    static TestDrawing* drawing = new TestDrawing("Fuzz");
    return *drawing;
}

// Removes a feature an input made in the session's drawing when the input ends, however it ends; then empties
// what the session recorded of the input's calls, so that the input frees what it made.
class FuzzRemovedAfter {
public:
    explicit FuzzRemovedAfter(KyrISpecObject* feature) : _feature(feature) {}
    FuzzRemovedAfter(const FuzzRemovedAfter&) = delete;
    FuzzRemovedAfter& operator=(const FuzzRemovedAfter&) = delete;
    ~FuzzRemovedAfter() {
        if (_feature) _feature->remove();
        _feature = nullptr;
        FuzzClearSessionRecords();
    }

private:
    KyrISpecObject_var _feature;
};

// What an input's own session leaves to the process when it closes, freed before the input ends so that the
// input frees what it made: the interface lookups the host planned for the session's tables (dropped with them,
// and freed by the next lookup), and what the process's session recorded of the input's calls.
struct FuzzInputSessionEnd {
    FuzzInputSessionEnd() = default;
    FuzzInputSessionEnd(const FuzzInputSessionEnd&) = delete;
    FuzzInputSessionEnd& operator=(const FuzzInputSessionEnd&) = delete;
    ~FuzzInputSessionEnd() {
        KyrBaseUnknown_var probe = KyrAdopt(new KyrBaseUnknown);
        void* answer = nullptr;
        if (SUCCEEDED(probe->QueryInterface(IID_KyrISpecObject, &answer)) && answer)
            static_cast<KyrISpecObject*>(answer)->Release();
        FuzzClearSessionRecords();
    }
};

// The host session and drawing of one input, opened after the process's session and closed when the input ends:
// for targets whose input needs a drawing of its own, or makes features through a double that keeps its records
// per object until its session ends, so that no input sees what another left.
struct FuzzInputSession {
    FuzzInputSessionEnd end;  // destroyed last, once the input's session is closed
    KyrHostSession& process = FuzzSession();
    KyrHostSession session;
    TestDrawing drawing;
};
