// The part of an annotation that is attached to geometry (its associative position or orientation), as the
// references it is attached through see it.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwAssociativeReference;

class KyrIDrwAssociativeReference : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The behaviour level the reference was made with (the level of the rules that find its geometry).
    virtual HRESULT GetLevel(int& level) = 0;
};
typedef KyrSmartPtr<KyrIDrwAssociativeReference> KyrIDrwAssociativeReference_var;
