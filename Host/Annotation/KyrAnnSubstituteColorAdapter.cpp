/*
 * Keeps the eight values of the latest call in argument order, replacing the previous eight
 * together and checking none of them.
 */
#include "KyrAnnSubstituteColorAdapter.h"

KyrImplementClass(KyrAnnSubstituteColorAdapter, CacheExtension, KyrBaseUnknown, KyrNull);

HRESULT KyrAnnSubstituteColorAdapter::SetSubstituteColor(unsigned int v1, unsigned int v2, unsigned int v3,
                                                         unsigned int v4, unsigned int v5, unsigned int v6,
                                                         unsigned int v7, unsigned int v8) {
    _values = {v1, v2, v3, v4, v5, v6, v7, v8};
    return S_OK;
}
