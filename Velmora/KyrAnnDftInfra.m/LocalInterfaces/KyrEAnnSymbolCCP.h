// Copy and paste of drafting symbols: the inner object of a pasted symbol joins the model events.
#pragma once
#include "KyrDrwAnnotationCCPAdapter.h"

class KyrEAnnSymbolCCP : public KyrDrwAnnotationCCPAdapter {
    KyrDeclareClass;

public:
    // The common update, then the symbol's inner object connected to the model events.
    HRESULT DoPostProcessUpdate(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
                                KyrListValKyrBaseUnknown_var* objects, int mode) override;
};
