// The undo recording of a session: a component records a memento factory on a container; the session's undo
// and redo call back the mementos the factories made, last recorded first.
#pragma once
#include <memory>
#include <vector>

#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

// What the undo manager calls back on undo and redo.
class KyrOmbMemento {
public:
    virtual ~KyrOmbMemento() = default;
    virtual HRESULT Undo() = 0;
    virtual HRESULT Redo() = 0;
};

// Makes the memento of one recorded change; named for the journal.
class KyrOmbMementoFactory {
public:
    virtual ~KyrOmbMementoFactory() = default;
    virtual const char* GetName() const = 0;
    // A new memento (the recorder owns it), or null.
    virtual KyrOmbMemento* CreateMemento() = 0;
};

// The saved content of one part of the session's stored data (features with their early blocks, legacy elements),
// as a marked change keeps it.
class KyrOmbSavedContent {
public:
    virtual ~KyrOmbSavedContent() = default;
    // Gives what holds the content now the saved content back, adding to restored each object whose stored data
    // changed and that hears of undo and redo (each once).
    virtual void Restore(std::vector<KyrBaseUnknown_var>& restored) = 0;
};
// Saves one part of the session's stored data as it is now.
using KyrOmbContentSaver = std::unique_ptr<KyrOmbSavedContent> (*)();

class KyrOmbSessionRecorder {
public:
    explicit KyrOmbSessionRecorder(KyrBaseUnknown* container) : _container(container) {}
    // Records the change (the recorder takes the factory); E_INVALIDARG without container or factory, E_FAIL
    // when the factory makes no memento.
    HRESULT Record(KyrOmbMementoFactory* factory, int id1, int id2);

    // The session's undo and redo of the last recorded (undone) change; S_FALSE when there is none.
    static HRESULT Undo();
    static HRESULT Redo();
    // Changes recorded and not undone.
    static int RecordedCount();

    // Marks the session: one change is recorded, which takes in everything done to the registered stored data
    // from now on. Its undo gives back the stored data as they were at the mark and its redo as they were at the
    // undo (each saving what it replaces, for the next one), then calls KyrIDrwUndoRedo on every object whose
    // stored data it changed, in the session's order. Forgets what was undone.
    static HRESULT Mark();
    // Registers a part of the session's stored data that marked changes take back (once per process, at load).
    static void AddRecordedContent(KyrOmbContentSaver saver);

private:
    KyrBaseUnknown* _container;
};
