// The owner text of an object (who or what it belongs to).
#pragma once
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIOwner;

class KyrIOwner : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT SetOwner(const wchar_t* owner) = 0;
    virtual HRESULT SetOwner(const KyrUnicodeString& owner) = 0;
    // A new buffer the caller deletes (delete[]); null for an empty owner.
    virtual HRESULT GetOwner(wchar_t** owner) = 0;
    virtual HRESULT GetOwner(KyrUnicodeString& owner) = 0;
};
typedef KyrSmartPtr<KyrIOwner> KyrIOwner_var;
