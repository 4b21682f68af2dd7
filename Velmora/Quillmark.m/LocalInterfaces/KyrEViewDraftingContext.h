// A drafting view (or a symbol placed in one) as the drafting context of its annotations: its view type and what
// its generated dimensions are in it. The extension keeps no data.
#pragma once
#include "KyrIAnnDraftingContext.h"

class KyrEViewDraftingContext : public KyrIAnnDraftingContext {
    KyrDeclareClass;

public:
    // The view's type code (-333 and E_NOTIMPL for no view); S_OK when the view has a make-up, E_FAIL otherwise.
    HRESULT GetViewType(int& type) override;
    // The generated-dimension information's computation with the view, its status answered; the version is not
    // passed on. No information: a failed check and E_UNEXPECTED.
    HRESULT GetGenDimData(KyrSmartPtr<KyrIDftGenDimInfo>& info, int version, KyrBaseUnknown_var& object) override;
    HRESULT GetGenDimData(KyrSmartPtr<KyrIDftGenDimInfo>& info, KyrMathTransformation& transformation) override;
    // A line of the view's sketch (in edit mode for the call) with the property values given as line type 12 (flag
    // 3) and types 7, 6 and 8; nothing drawn without sketch (S_OK). No view or a missing point: E_UNEXPECTED.
    HRESULT DrawLine(const double* first, const double* second, KyrVisPropertiesValues& values) override;
};
