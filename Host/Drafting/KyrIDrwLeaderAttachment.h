// What a leader end is attached to (an element or another leader); it refreshes itself once the leader moved.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwLeaderAttachment;

class KyrIDrwLeaderAttachment : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT Refresh() = 0;
};
typedef KyrSmartPtr<KyrIDrwLeaderAttachment> KyrIDrwLeaderAttachment_var;
