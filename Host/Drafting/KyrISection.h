// A section view feature, and the data it keeps for an element of its sketch.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrISection;

class KyrISection : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The section's data of a sketch element; a negative answer when it has none.
    virtual HRESULT GetElementData(KyrBaseUnknown* sketchElement, KyrBaseUnknown_var& data) = 0;
};
typedef KyrSmartPtr<KyrISection> KyrISection_var;
