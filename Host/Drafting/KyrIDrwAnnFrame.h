// The global frame drawn around the texts of an annotation.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwAnnFrame;

class KyrIDrwAnnFrame : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDrwAnnFrame> KyrIDrwAnnFrame_var;
