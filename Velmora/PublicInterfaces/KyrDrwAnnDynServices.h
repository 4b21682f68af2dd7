// The check of a drawing element just pasted: a dimension is checked against its new drawing, rebuilt by the
// availability of its references and then connected to its visualisation, or deleted when its descriptions do
// not fit the drawing's standard; axis lines, centre lines, area fills and pictures are taken as they are.
#pragma once
#include "KyrSmartPtr.h"

// S_OK for every dimension (deleted or not) and for the four kinds taken as they are; E_INVALIDARG for an empty
// element and any other kind. The parent, when given, is the visualisation the dimension is connected to.
HRESULT KyrDrwAnnDynServices_AfterCCPCheck(const KyrBaseUnknown_var& element, KyrBaseUnknown* parent);
