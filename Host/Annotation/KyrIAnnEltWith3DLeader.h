// An annotation that carries 3D leaders, numbered from 1.
#pragma once
#include "KyrIAnn3DLeader.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnEltWith3DLeader;

class KyrIAnnEltWith3DLeader : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual int GetNb3DLeader() = 0;
    // 3D leader i of 1..GetNb3DLeader(); null outside.
    virtual KyrIAnn3DLeader_var Get3DLeader(int i) = 0;
};
typedef KyrSmartPtr<KyrIAnnEltWith3DLeader> KyrIAnnEltWith3DLeader_var;
