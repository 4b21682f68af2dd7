/*
 * Walks a chain of representations from leaf to root with one cursor.
 */
#include "KyrPickPath.h"

KyrRep* KyrRepPath::GetCurrentRep() const {
    return _current >= 0 && _current < static_cast<int>(_reps.size()) ? _reps[_current] : nullptr;
}

int KyrRepPath::InitToLeafElement() {
    ++_inits;
    _current = static_cast<int>(_reps.size()) - 1;
    return _current >= 0;
}

// From cursor 2, successive calls answer positions 1 and 0, then null with the cursor at -1.
KyrRep* KyrRepPath::NextFatherRep() {
    if (_current <= 0) {
        _current = -1;
        return nullptr;
    }
    --_current;
    return _reps[_current];
}

void KyrRepPath::SetReps(const std::vector<KyrRep*>& reps) {
    _reps = reps;
    _current = static_cast<int>(_reps.size()) - 1;
}
