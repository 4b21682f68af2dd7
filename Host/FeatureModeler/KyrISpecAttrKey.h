// A named attribute key. Keys are interned per process by name: a key and the same text name reach the same
// attribute, and a key may be kept for the life of the process.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrISpecAttrKey;

class KyrISpecAttrKey : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

  public:
    virtual const char* GetName() = 0;
};
typedef KyrSmartPtr<KyrISpecAttrKey> KyrISpecAttrKey_var;

// The process-wide key of that name (made on first use); null for a null or empty name. Keys are never
// destroyed, so the pointer needs no reference.
KyrISpecAttrKey* KyrSpecInternKey(const char* name);
// Whether the key is one KyrSpecInternKey made (then no other key of the process has its name).
bool KyrSpecIsInternedKey(const KyrISpecAttrKey* key);
// The number of an interned key, distinct for each (1 for the first made), or 0 for a key not interned.
unsigned KyrSpecInternedKeySerial(const KyrISpecAttrKey* key);
