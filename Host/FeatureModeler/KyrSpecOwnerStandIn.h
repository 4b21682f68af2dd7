// The owner text of a feature (KyrIOwner), kept for the session per feature. A test attaches it on the late types
// whose features need one; a late type whose owner the library implements keeps the library's.
#pragma once
#include "KyrIOwner.h"

class KyrSpecOwnerStandIn : public KyrIOwner {
    KyrDeclareClass;

public:
    HRESULT SetOwner(const wchar_t* owner) override;
    HRESULT SetOwner(const KyrUnicodeString& owner) override;
    HRESULT GetOwner(wchar_t** owner) override;
    HRESULT GetOwner(KyrUnicodeString& owner) override;

    // Makes the features of the late type answer it.
    static HRESULT Attach(const char* lateType);
    // The owner text of the feature (empty until set).
    static KyrUnicodeString& Of(KyrBaseUnknown* feature);
};
