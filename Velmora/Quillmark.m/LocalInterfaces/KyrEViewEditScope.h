// The edit mode of a view's sketch held open for one operation: opened when the sketch was not in it, and closed
// again, however the operation ends (a return or an exception), when it was opened here and is still open.
#pragma once
#include "KyrISketch.h"

class KyrEViewEditScope {
public:
    explicit KyrEViewEditScope(KyrISketch* sketch) : _sketch(sketch) {
        if (!_sketch->IsInEditMode()) {
            _sketch->OpenEdition(0);
            _opened = true;
        }
    }
    ~KyrEViewEditScope() {
        if (_opened && _sketch->IsInEditMode()) _sketch->CloseEdition(0, 0);
    }
    KyrEViewEditScope(const KyrEViewEditScope&) = delete;
    KyrEViewEditScope& operator=(const KyrEViewEditScope&) = delete;

private:
    KyrISketch* _sketch;
    bool _opened = false;
};
