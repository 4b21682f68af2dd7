// The undo recording of a session: a component records a memento factory on a container; the session's undo
// and redo call back the mementos the factories made, last recorded first.
#pragma once
#include <memory>

#include "KyrBaseUnknown.h"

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

private:
    KyrBaseUnknown* _container;
};
