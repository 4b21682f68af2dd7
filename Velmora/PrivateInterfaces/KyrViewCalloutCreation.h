// A callout of a view, of one kind: the host's callout factory of that kind, built over the view, takes the symbols
// of the callout's two extremities before it makes the callout. A refusal of the symbols is reported from the
// caller's source ("BOOL IS FALSE") and makes nothing: E_UNEXPECTED. Otherwise the creation's answer.
#pragma once
#include "KyrAnnCalloutFactoryAdapter.h"
#include "KyrInternalCheck.h"

template <class Factory, class Make>
HRESULT KyrCreateViewCallout(KyrBaseUnknown* view, KyrBaseUnknown* s1, KyrBaseUnknown* s2, const char* source,
                             Make make) {
    Factory factory(view);
    if (FAILED(factory.SetExtremitiesSymbolReference(s1, s2))) {
        KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "", source, __LINE__);
        return E_UNEXPECTED;
    }
    return make(factory);
}
