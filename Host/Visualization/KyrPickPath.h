// Pick paths: the chain of representations from the root to the picked one, and the picked sub-element. A copy
// is a path of its own over the same representations, with the same cursor and sub-element.
#pragma once
#include <vector>

#include "KyrRep.h"

class KyrRepPath {
public:
    KyrRepPath() = default;
    virtual ~KyrRepPath() = default;
    // Virtual operations in slot order.
    virtual int GetSize() const { return static_cast<int>(_reps.size()); }
    virtual KyrRep* GetCurrentRep() const;
    // Puts the walk back on the leaf of the path; counted.
    virtual int InitToLeafElement();
    // The father of the current representation, which becomes current; null at the root.
    KyrRep* NextFatherRep();

    // Representations from the root to the leaf (not owned); the cursor goes on the leaf.
    void SetReps(const std::vector<KyrRep*>& reps);
    // The cursor: the position (from 0) of the current representation, -1 when there is none.
    int GetCursor() const { return _current; }
    // Puts the cursor on a position; outside the path there is no current representation.
    void SetCursor(int position) { _current = position; }
    int InitCount() const { return _inits; }

private:
    std::vector<KyrRep*> _reps;
    int _current = -1;
    int _inits = 0;
};

class KyrPickPath : public KyrRepPath {
public:
    // The picked sub-element code of the leaf representation.
    int GetCurrentSubElement() const { return _subElement; }
    void SetCurrentSubElement(int code) {
        _subElement = code;
        _hasSubElement = 1;
    }
    // Whether a sub-element was picked (1) or the pick stopped at a representation (0).
    int HasSubElement() const { return _hasSubElement; }
    void ClearSubElement() {
        _subElement = 0;
        _hasSubElement = 0;
    }

private:
    int _subElement = 0;
    int _hasSubElement = 0;
};
