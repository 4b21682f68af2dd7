// The interface of the leader of a drafting annotation, as its factory hands it over; what it offers beyond that is the
// host's.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftLeader;

class KyrIDftLeader : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDftLeader> KyrIDftLeader_var;
