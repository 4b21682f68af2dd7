// Services on the texts made from text templates.
#pragma once
#include "KyrSmartPtr.h"

class KyrAnnTextTemplateServices {
public:
    KyrAnnTextTemplateServices() = delete;

    // The linked texts of the texts inside a ditto: E_INVALIDARG for a null argument or a first one that is no
    // 2D ditto, the host's failure when its true children cannot be had, else E_NOTIMPL: no text is resolved.
    static HRESULT SolveLinkTextsInDitto(KyrBaseUnknown_var& ditto, KyrBaseUnknown_var& component);
};
