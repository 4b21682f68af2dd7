// A sub-text of a drafting text.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwSubText;

class KyrIDrwSubText : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDrwSubText> KyrIDrwSubText_var;
