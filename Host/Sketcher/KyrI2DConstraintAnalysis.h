// The constraint analysis of a sketch: the codes it knows of an element's constraint state, and whether a new
// constraint of a 2D type can be set on up to three elements.
#pragma once
#include "KyrLists.h"

extern const KyrIID IID_KyrI2DConstraintAnalysis;

class KyrI2DConstraintAnalysis : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Appends the codes of the element (11: the element is fixed); first and second are the host's further
    // arguments.
    virtual HRESULT GetElementCodes(KyrBaseUnknown* element, KyrRawCollint& codes, int first, int second) = 0;
    // The status of the analysis, the integer it answers (non-zero: the constraint can be set) and the constraint
    // already there on those elements (null when none).
    virtual HRESULT CanSetConstraint(int type2D, KyrBaseUnknown* first, KyrBaseUnknown* second, KyrBaseUnknown* third,
                                     int& answer, KyrBaseUnknown_var& existing) = 0;
};
typedef KyrSmartPtr<KyrI2DConstraintAnalysis> KyrI2DConstraintAnalysis_var;
