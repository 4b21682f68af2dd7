// Copy and paste of raster and vector images: a pasted image joins the model events.
#pragma once
#include "KyrAnnBasicCCPAdapter.h"

class KyrEImageStreamCCP : public KyrAnnBasicCCPAdapter {
    KyrDeclareClass;

public:
    // In mode 0 connects the image to the model events.
    HRESULT DoPostProcessUpdate(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
                                KyrListValKyrBaseUnknown_var* objects, int mode) override;
};
