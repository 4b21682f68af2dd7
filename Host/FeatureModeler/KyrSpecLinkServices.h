// Services on the links a feature holds.
#pragma once
#include "KyrISpecAttrAccess.h"

class KyrSpecLinkServices {
public:
    // Whether the link under the key (at index, 0 for a single attribute) points into another document than the
    // feature's: S_OK when it does, S_FALSE when it stays inside or holds nothing; E_INVALIDARG for a null access
    // or key; E_FAIL when the attribute is missing or no link, or the feature or the target is in no document.
    static HRESULT IsLinkExternal(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, int index);

    KyrSpecLinkServices() = delete;
};
