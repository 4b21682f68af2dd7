// An operation an observer list of the drafting model runs once for each of its observers.
#pragma once
#include "KyrBaseUnknown.h"

class KyrDbiInvokeOperation {
public:
    KyrDbiInvokeOperation() = default;
    virtual ~KyrDbiInvokeOperation() = default;
    KyrDbiInvokeOperation(const KyrDbiInvokeOperation&) = delete;
    KyrDbiInvokeOperation& operator=(const KyrDbiInvokeOperation&) = delete;

    virtual HRESULT Invoke(KyrBaseUnknown* item) = 0;
};
