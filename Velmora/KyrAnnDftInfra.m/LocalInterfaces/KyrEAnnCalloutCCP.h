// Copy and paste of callouts: a callout pasted into another document is isolated.
#pragma once
#include "KyrDrwAnnotationCCPAdapter.h"

class KyrEAnnCalloutCCP : public KyrDrwAnnotationCCPAdapter {
    KyrDeclareClass;

public:
    // Isolates the callout when it was pasted into another container than its source's, then the common update.
    HRESULT DoPostProcessUpdate(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
                                KyrListValKyrBaseUnknown_var* objects, int mode) override;
};
