// The host's dictionary of types, by name, each with the text it is displayed with.
#pragma once
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIType;
extern const KyrIID IID_KyrITypeDictionary;

class KyrIType : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual KyrUnicodeString GetDisplayText() = 0;
};
typedef KyrSmartPtr<KyrIType> KyrIType_var;

class KyrITypeDictionary : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // S_OK with the type of that name, E_FAIL with null when there is none.
    virtual HRESULT FindType(const char* name, KyrIType_var& type) = 0;
};
typedef KyrSmartPtr<KyrITypeDictionary> KyrITypeDictionary_var;
