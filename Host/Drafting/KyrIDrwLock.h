// The lock of a drafting element (a view): whether it may be changed.
#pragma once
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDrwLock;

class KyrIDrwLock : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // 1 when the element is locked, else 0; the text names the change the caller means (empty for any).
    virtual int IsLocked(const KyrUnicodeString& change) = 0;
    // Locks (1) or unlocks (0) the element.
    virtual HRESULT SetLocked(int locked) = 0;
};
typedef KyrSmartPtr<KyrIDrwLock> KyrIDrwLock_var;
