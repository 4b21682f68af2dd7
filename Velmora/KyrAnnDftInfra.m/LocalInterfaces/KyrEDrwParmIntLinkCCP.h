// Copy and paste of parameter links: an internal parameter link pasted into another document is cut, else
// subscribed again.
#pragma once
#include "KyrAnnBasicCCPAdapter.h"

class KyrEDrwParmIntLinkCCP : public KyrAnnBasicCCPAdapter {
    KyrDeclareClass;

public:
    HRESULT DoPostProcessUpdate(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
                                KyrListValKyrBaseUnknown_var* objects, int mode) override;
};
