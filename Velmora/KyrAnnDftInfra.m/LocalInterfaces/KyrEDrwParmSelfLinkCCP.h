// Copy and paste of parameter links: a self parameter link whose text left the product component of its
// parameter is cut.
#pragma once
#include "KyrAnnBasicCCPAdapter.h"

class KyrEDrwParmSelfLinkCCP : public KyrAnnBasicCCPAdapter {
    KyrDeclareClass;

public:
    HRESULT DoPostProcessUpdate(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
                                KyrListValKyrBaseUnknown_var* objects, int mode) override;
};
