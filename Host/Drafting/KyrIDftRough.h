// The interface of a roughness symbol of a drafting view ("DftRough"), as its factory hands it over; what it offers
// beyond that is the host's.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftRough;

class KyrIDftRough : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDftRough> KyrIDftRough_var;
