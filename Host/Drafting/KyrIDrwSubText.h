// A sub-text of a drafting text.
#pragma once
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDrwSubText;

class KyrIDrwSubText : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The text in mode 0 (displayed), 1 (formula read) or 2 (formula source).
    virtual KyrUnicodeString GetText(int mode) = 0;
};
typedef KyrSmartPtr<KyrIDrwSubText> KyrIDrwSubText_var;
