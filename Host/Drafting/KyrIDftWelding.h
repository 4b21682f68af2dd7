// The interface of a welding symbol of a drafting view ("DrwWelding"), as its factory hands it over; what it offers
// beyond that is the host's.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftWelding;

class KyrIDftWelding : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDftWelding> KyrIDftWelding_var;
