// Copy and paste of dimension systems: a system is copied only when each member dimension can be, the elements
// the members take along go to the head of the boundary, and a copy into a part container takes every member.
#pragma once
#include "KyrDrwAnnotationCCPAdapter.h"

class KyrDrwDimSystemCCP : public KyrDrwAnnotationCCPAdapter {
    KyrDeclareClass;

public:
    // The mode is not used; the common completion does not run.
    HRESULT DoPostProcessBoundaryExtract(KyrListValKyrBaseUnknown_var& boundary,
                                         const KyrListValKyrBaseUnknown_var* objects, const KyrFormat* format,
                                         int mode) override;
    // Nothing to complete on a pasted system: S_OK.
    HRESULT DoPostProcessUpdate(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
                                KyrListValKyrBaseUnknown_var* objects, int mode) override;

protected:
    HRESULT GetObjectsToExtract(KyrListValKyrBaseUnknown_var& objects, const KyrFormat* format) override;
    // A system is not isolated: S_OK.
    HRESULT DoIsolate() override;
};
