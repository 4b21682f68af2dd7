// The stored model of an arrow: the associations of its ends with geometry (end 1 the first point, end 0 the
// last).
#pragma once
#include "KyrISpecObject.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftArrowModel;

class KyrIDftArrowModel : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The association feature of the end; null when the end is free.
    virtual HRESULT GetEndAssociation(int end, KyrISpecObject_var& association) = 0;
};
typedef KyrSmartPtr<KyrIDftArrowModel> KyrIDftArrowModel_var;
