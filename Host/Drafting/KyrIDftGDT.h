// The interface of a geometrical tolerance of a drafting view ("DftGDT"), as its factory hands it over; what it offers
// beyond that is the host's.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftGDT;

class KyrIDftGDT : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDftGDT> KyrIDftGDT_var;
