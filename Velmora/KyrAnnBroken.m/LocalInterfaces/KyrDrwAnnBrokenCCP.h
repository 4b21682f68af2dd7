// Copy and paste of annotation breaks: the pasted break gets its own legacy element, or none rather than its
// source's.
#pragma once
#include "KyrDrwAnnotationCCPAdapter.h"

class KyrDrwAnnBrokenCCP : public KyrDrwAnnotationCCPAdapter {
    KyrDeclareClass;

public:
    // In mode 0 the pasted break copies its legacy element.
    HRESULT DoPostProcessUpdate(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
                                KyrListValKyrBaseUnknown_var* objects, int mode) override;

protected:
    // A break has nothing to be isolated from.
    HRESULT DoIsolate() override { return S_OK; }
};

// Gives the break its own copy of its legacy element; on failure it lets go of the one it shares (reported).
void KyrDrwAnnBrokenOwnLegacyElement(class KyrIDrwAnnBroken* broken);
