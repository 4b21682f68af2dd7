// The notification that the show attribute of an object changed: the object (held), the show attribute, whether
// it was forced into writing and whether it comes from an undo.
#pragma once
#include "KyrNotification.h"
#include "KyrSmartPtr.h"

class KyrModifyShowAttribut : public KyrNotification {
    KyrDeclareClass;

public:
    KyrModifyShowAttribut(KyrBaseUnknown* object, int show, int forced, int undo)
        : _object(object), _show(show), _forced(forced), _undo(undo) {}
    KyrBaseUnknown* GetObject() const { return _object.get(); }
    int GetShowAttribut() const { return _show; }
    int GetForcedWriting() const { return _forced; }
    int GetUndoFlag() const { return _undo; }
    KyrNotification* Duplicate() const override {
        return new KyrModifyShowAttribut(_object.get(), _show, _forced, _undo);
    }

private:
    KyrBaseUnknown_var _object;
    int _show, _forced, _undo;
};
