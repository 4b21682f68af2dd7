// What a selection of a whole annotation carries of the part picked inside it: the nested path element the pick
// was decoded into (held).
#pragma once
#include "KyrPathElement.h"
#include "KyrSmartPtr.h"

class KyrAnnSelectionHelper : public virtual KyrBaseUnknown {
    KyrDeclareClass;

public:
    explicit KyrAnnSelectionHelper(KyrPathElement* nested) : _nested(nested) {}
    KyrPathElement* GetPathElement() const { return _nested.get(); }

private:
    KyrSmartPtr<KyrPathElement> _nested;
};
