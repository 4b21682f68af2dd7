// Copy and paste of parameter links: an external parameter link pasted into the document of its parameter is cut.
#pragma once
#include "KyrAnnBasicCCPAdapter.h"

class KyrEDrwParmExtLinkCCP : public KyrAnnBasicCCPAdapter {
    KyrDeclareClass;

public:
    HRESULT DoPostProcessUpdate(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
                                KyrListValKyrBaseUnknown_var* objects, int mode) override;
};
