// What a drafting annotation does when the host undoes or redoes a change of it.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwUndoRedo;

class KyrIDrwUndoRedo : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual void UndoRedo() = 0;
};
typedef KyrSmartPtr<KyrIDrwUndoRedo> KyrIDrwUndoRedo_var;
