// The factory of the operation that resets or upgrades the legacy annotation standard of a drawing container.
#pragma once
#include "KyrDftStdImportOp.h"

extern const KyrIID IID_KyrIAnnLgcStdImportOpFactory;

class KyrIAnnLgcStdImportOpFactory : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // A new operation on the extended container with the mode (the caller deletes it), or null. The first
    // argument is not used.
    virtual KyrDftStdImportOp* CreateStdImportOp(KyrBaseUnknown* unused, int mode) = 0;
};
typedef KyrSmartPtr<KyrIAnnLgcStdImportOpFactory> KyrIAnnLgcStdImportOpFactory_var;
