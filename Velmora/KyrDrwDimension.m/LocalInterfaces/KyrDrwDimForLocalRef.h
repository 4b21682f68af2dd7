// A dimension ("DrwDimension") copied as a local reference: its driving constraint goes when one of its parents
// lies outside the context's container; it takes its source's descriptions and a duplicate of its legacy element.
#pragma once
#include "KyrIDrwForLocalRef.h"

class KyrDrwDimForLocalRef : public KyrIDrwForLocalRef {
    KyrDeclareClass;

public:
    HRESULT CompleteLocalCopy(KyrBaseUnknown* context, KyrBaseUnknown* source) override;
    // A dimension completes its local copy from its source only: E_INVALIDARG.
    HRESULT AdjustForLocalRef() override;
};
