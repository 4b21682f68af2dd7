// A 3D leader of an annotation: a leader pointing at 3D geometry, attached to it by an associative position.
#pragma once
#include "KyrIDrwAssociativePosition.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnn3DLeader;

class KyrIAnn3DLeader : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The associative position of the leader's attachment; null when it is free.
    virtual HRESULT GetLeaderPosition(KyrIDrwAssociativePosition_var& position) = 0;
};
typedef KyrSmartPtr<KyrIAnn3DLeader> KyrIAnn3DLeader_var;
