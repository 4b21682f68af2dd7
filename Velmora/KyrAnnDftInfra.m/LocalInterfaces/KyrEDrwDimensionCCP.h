// Copy and paste of drafting dimensions: a copy takes along the dimension's system once the system's members from
// the second on are all copied, the connector of a foreshortened line's begin point, and (into a part container)
// the driving constraint. A pasted dimension takes its source's descriptions, a legacy element of its own, the
// 2D-layout mark when it came that way, and loses a begin-point reference that stayed behind.
#pragma once
#include "KyrDrwAnnotationCCPAdapter.h"

class KyrEDrwDimensionCCP : public KyrDrwAnnotationCCPAdapter {
    KyrDeclareClass;

public:
    HRESULT DoPostProcessBoundaryExtract(KyrListValKyrBaseUnknown_var& boundary,
                                         const KyrListValKyrBaseUnknown_var* objects, const KyrFormat* format,
                                         int mode) override;
    // The list and mode are not used; the common update does not run.
    HRESULT DoPostProcessUpdate(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
                                KyrListValKyrBaseUnknown_var* objects, int mode) override;

protected:
    // Into a part container: the driving constraint when it is a dimensional constraint of the part; S_FALSE
    // otherwise.
    HRESULT GetObjectsToExtract(KyrListValKyrBaseUnknown_var& objects, const KyrFormat* format) override;
    // The dimension's own isolation.
    HRESULT DoIsolate() override;

private:
    // Cuts the pasted line from its begin-point reference when that reference was not pasted along.
    HRESULT AdjustForeshortenedReference(KyrBaseUnknown* dimension, KyrBaseUnknown_Associations& associations);
};
