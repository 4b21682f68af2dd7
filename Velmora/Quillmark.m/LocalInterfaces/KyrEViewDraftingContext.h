// A drafting view (or a symbol placed in one) as the drafting context of its annotations: its view type, what its
// generated dimensions are in it, the volatile representations its threads and generated dimensions are measured
// through, the transformation to a draw item's 3D instance and lines drawn in it. The extension keeps no data.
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
    // The volatile representation of a thread (a 2D thread, a path to one, a draw item or a generated dimension's
    // information), the view taking no part; the creation's status.
    HRESULT CreateVolatileFeatureDimRep(const KyrBaseUnknown_var& element, int version,
                                        KyrSmartPtr<KyrIDrwDimRepresentation>& representation) override;
    // The volatile representation of a generated dimension in the view's presentation context; the creation's
    // status.
    HRESULT CreateVolatileGenDimRep(const KyrBaseUnknown_var& element,
                                    KyrSmartPtr<KyrIDrwDimRepresentation>& representation) override;
    // The transformation between the view and the 3D instance path of the draw item; the host's status. No view or
    // an item that is in none: a failed check and E_UNEXPECTED.
    HRESULT GetRelativeTransformation(KyrIDrawItem* item, KyrMathTransformation& transformation) override;
    // A line of the view's sketch (in edit mode for the call) with the property values given as line type 12 (flag
    // 3) and types 7, 6 and 8; nothing drawn without sketch (S_OK). No view or a missing point: E_UNEXPECTED.
    HRESULT DrawLine(const double* first, const double* second, KyrVisPropertiesValues& values) override;
};
