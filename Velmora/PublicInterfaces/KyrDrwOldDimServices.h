// Services on the link every drafting annotation component keeps to the legacy element through which it is
// drawn (a legacy dimension, text or dimension system).
#pragma once
#include "KyrILinkableObject.h"
#include "KyrISpecObject.h"

class KyrDrwOldDimServices {
public:
    // The linked legacy element: S_OK; E_FAIL when the link is not set or cannot be read; E_UNEXPECTED after a
    // failed check (no attribute access, an empty read, an element of another kind). The output stays null on
    // failure.
    static HRESULT GetLgcObject(KyrISpecObject_var annotation, KyrILinkableObject_var& link);
    // Removes the link: S_OK when it was removed, S_FALSE when there was none, E_UNEXPECTED after a failed check.
    static HRESULT UnsetLinkToLgcObject(KyrISpecObject_var annotation);

    KyrDrwOldDimServices() = delete;
};
