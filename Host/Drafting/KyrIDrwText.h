// A drafting text: its integer settings by code (code 17: the annotation version it was made in).
#pragma once
#include "KyrSmartPtr.h"

// The name of the text startup of "DraftCatalog.feat".
extern const char* const DfDrwText;

extern const KyrIID IID_KyrIDrwText;

class KyrIDrwText : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT SetIntParameter(int code, int value) = 0;
    virtual HRESULT GetIntParameter(int code, int& value) = 0;
};
typedef KyrSmartPtr<KyrIDrwText> KyrIDrwText_var;
