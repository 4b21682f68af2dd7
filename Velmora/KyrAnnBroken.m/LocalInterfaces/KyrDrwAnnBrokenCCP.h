// Copy and paste of annotation breaks, and their copy as local references: the copy gets its own legacy
// element, or none rather than its source's.
#pragma once
#include "KyrDrwAnnotationCCPAdapter.h"
#include "KyrIDrwForLocalRef.h"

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

class KyrDrwAnnBrokenForLocalRef : public KyrIDrwForLocalRef {
    KyrDeclareClass;

public:
    HRESULT AdjustForLocalRef() override;
};
