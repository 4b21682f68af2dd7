// The factory of the operation that converts a legacy drafting standard into the current standard of a
// drawing container.
#pragma once
#include "KyrDftStdImportOp.h"

extern const KyrIID IID_KyrIDftLegacyStdImportOpFactory;

class KyrIDftLegacyStdImportOpFactory : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // A new operation on the extended container (the caller deletes it), or null.
    virtual KyrDftStdImportOp* CreateStdImportOp() = 0;
};
typedef KyrSmartPtr<KyrIDftLegacyStdImportOpFactory> KyrIDftLegacyStdImportOpFactory_var;
