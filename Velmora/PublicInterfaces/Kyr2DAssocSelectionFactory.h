// The factory of 2D associative selections: validates a picked element and the view's 2D presentation context
// and makes the selection an annotation can be based on.
#pragma once
#include "KyrI2DAssocSelection.h"

class Kyr2DAssocSelectionFactory {
public:
    // S_OK with a new selection; E_INVALIDARG for an element or context of a kind not supported; E_UNEXPECTED
    // after a failed check. The output is null unless S_OK.
    static HRESULT Create2DAssocSelection(KyrBaseUnknown* element, KyrBaseUnknown* context,
                                          KyrI2DAssocSelection_var& selection);

    Kyr2DAssocSelectionFactory() = delete;
};
