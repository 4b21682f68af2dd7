// Copy and paste of tables: a pasted table drops its bill-of-material link and the cell contents of
// other documents.
#pragma once
#include "KyrDrwAnnotationCCPAdapter.h"

class KyrEDrwTableCutAndPastable : public KyrDrwAnnotationCCPAdapter {
    KyrDeclareClass;

public:
    // The common update, then the link to the bill of material unset and foreign contents taken out.
    HRESULT DoPostProcessUpdate(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
                                KyrListValKyrBaseUnknown_var* objects, int mode) override;
};
