// The factory of the legacy drafting standard import on drawing containers ("KyrDrwCont", "KyrTlvCont").
#pragma once
#include "KyrIDftLegacyStdImportOpFactory.h"

class KyrExtIDftLegacyStdImportOpFactory : public KyrIDftLegacyStdImportOpFactory {
    KyrDeclareClass;

public:
    KyrDftStdImportOp* CreateStdImportOp() override;
};
