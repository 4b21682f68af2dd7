// A cumulated dimension system: a dimension system whose members are laid out from one origin: a marker, answering it
// is the whole meaning.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwCumulatedDimSystem;

class KyrIDrwCumulatedDimSystem : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDrwCumulatedDimSystem> KyrIDrwCumulatedDimSystem_var;
