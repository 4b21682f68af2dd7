// The factory of the legacy annotation standard import on drawing containers ("KyrDrwCont", "KyrTlvCont").
#pragma once
#include "KyrIAnnLgcStdImportOpFactory.h"

class KyrExtIAnnLgcStdImportOpFactory : public KyrIAnnLgcStdImportOpFactory {
    KyrDeclareClass;

public:
    KyrDftStdImportOp* CreateStdImportOp(KyrBaseUnknown* unused, int mode) override;
};
